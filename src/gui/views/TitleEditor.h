#pragma once

#include <QLineEdit>

// Whose title the in-place editor edits: a note just created (the editor takes the focus after
// the title) or a note that already has one (the focus stays in the list).
enum class TitleEditKind { NewNote, ExistingNote };

// The light-yellow line `Edit1` laid over the current row of the note list to edit a title in
// place. It only decides what the keys and leaving the field mean; the note list carries out the
// results it signals.
class TitleEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit TitleEditor(QWidget *parent);

    // Shows the field over `row` (in the parent's coordinates) with `title`, all of it selected
    // when `selectAll`, and gives it the focus.
    void open(const QRect &row, const QString &title, bool selectAll);
    // Hides the field without any signal.
    void close();

signals:
    // Return, or leaving the field after a change: the title is to become this non-empty text.
    void committed(const QString &title);
    // Return (`byReturn`) or leaving the field with an empty text: nothing is committed.
    void emptyRefused(bool byReturn);
    // Escape: the field closed without change.
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void finish(bool byReturn);

    // A key other than Return and Escape was pressed since the field opened.
    bool m_pending = false;
    // Set while the field closes, so that the focus it gives away does not close it again.
    bool m_closing = false;
};
