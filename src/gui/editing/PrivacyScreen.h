#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Interaction;
class Session;
class TNotiz;
class QWidget;
struct MainWindowLayout;

// The privacy screen: while `bnPassword` is down, the panel `PnSichtschutz` covers the page of a
// private note the user looks at. In a file with a password it is lifted only with that password,
// and `cbSichtschutz` marks the shown note private or not.
class PrivacyScreen : public QObject
{
    Q_OBJECT

public:
    PrivacyScreen(MainWindowLayout &controls, Session &session, Interaction &ui, QObject *parent = nullptr);

    // A program notice, shown unless the user switched it off: text and key.
    std::function<void(const QString &, const QString &)> showNotice = [](const QString &, const QString &) {};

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
    // The shown note's privacy flag changed: the note list and the status show it anew.
    void noteFlagChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cover(QWidget *page);
    void storeEditorText(TNotiz &note);

    MainWindowLayout &m_controls;
    Session &m_session;
    Interaction &m_ui;
    int m_shownNote = -1;
};
