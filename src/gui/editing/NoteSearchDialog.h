#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The small find dialog of the editor ("FindDialog1") and, with a replacement text, its replace
// dialog ("ReplaceDialog1"). Not modal: it stays open beside the editor while the user searches on.
class NoteSearchDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    explicit NoteSearchDialog(Kind kind, QWidget *parent = nullptr);

    QString searchText() const;
    QString replacement() const;
    bool matchCase() const;

signals:
    void findClicked();
    void replaceClicked();
    void replaceAllClicked();

private:
    QLineEdit *edFind;
    QLineEdit *edReplace = nullptr;
    QCheckBox *cbMatchCase;
};
