#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditorPanel;
class Interaction;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;
class Session;
class TNotiz;
class WindowRequests;

// The privacy screen: while `bnPassword` is down, the panel `PnSichtschutz` covers the page of a
// private note the user looks at. In a file with a password it is lifted only with that password,
// and `cbSichtschutz` marks the shown note private or not.
class PrivacyScreen : public QObject
{
    Q_OBJECT

public:
    // The screen covers the pages of `pages`; a note's text is taken from `editor`.
    PrivacyScreen(QTabWidget &pages, const EditorPanel &editor, Session &session, Interaction &ui,
                  WindowRequests &window, QObject *parent = nullptr);

    // The switches, to be put into the category panel and the editor's status row.
    QToolButton *privacySwitch() const { return bnPassword; }
    QCheckBox *noteSwitch() const { return cbSichtschutz; }
    // Whether the screen is on for all private notes (`bnPassword` down).
    bool isOn() const { return m_on; }

    // Covers or uncovers the active page for the note with this collection index (-1: none).
    void showNote(int index);
    // A file was loaded: its private notes start covered.
    void fileLoaded();

    // Whether a private note may be read out (copied, saved, printed, mailed): asks for the
    // password when the file has one and the screen was not lifted with it. Not private: true.
    bool mayReadOut(const TNotiz &note);

    void bnPasswordClick(bool down);
    void bnPasswordRightClick();
    void cbSichtschutzClick(bool checked);

signals:
    void coveringChanged(bool covering);
    // The shown note's privacy flag changed: the note list and the status show it anew.
    void noteFlagChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void cover(QWidget *page);
    void setCovering(bool covering);
    void storeEditorText(TNotiz &note);

    QTabWidget &pc1;
    const EditorPanel &m_editor;
    Session &m_session;
    Interaction &m_ui;
    WindowRequests &m_window;
    QToolButton *bnPassword;
    QCheckBox *cbSichtschutz;
    QLabel *PnSichtschutz;
    QLabel *Image1;
    int m_shownNote = -1;
    bool m_covering = false;
    // The screen is on whenever the program starts.
    bool m_on = true;
};
