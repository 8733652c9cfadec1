#pragma once

#include <QStatusBar>

class QFrame;
class QLabel;
class Session;

// The status bar "Panel3D2" below the window: the record count `IDText`, the marked count
// `pMarked`, the file size `pnSize`, the resubmission panel `pnWV` with `wvInfo`, and the selection
// `pnAuswahl`. It builds and owns these panels; the rest of the program gives it what to show.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    // The size panel follows the session's file by itself.
    explicit StatusBar(const Session &session, QWidget *parent = nullptr);

    // The record count and the selection of the note list; empty texts clear the panels.
    void showNoteListState(const QString &recordText, const QString &selectionText);
    // The number of marked notes in the view; nothing shown for none (`clearMarkedCount`).
    void showMarkedCount(int count);
    // `wvInfo`: the current note's resubmission date, "(ohne)" for none.
    void showResubmissionDate(const QString &text);
    void clearMarkedCount();

private:
    void showFileSize();

    const Session &m_session;
    QLabel *IDText;
    QLabel *pMarked;
    QLabel *pnSize;
    QFrame *pnWV;
    QLabel *wvInfo;
    QLabel *pnAuswahl;
};
