#pragma once

#include <QDialog>

class FavouriteFile;
class Interaction;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class SettingsFile;

// Shows the favourites of another notes file with their texts, a private one behind the privacy
// panel, and copies the chosen one to the clipboard (OK or a double click).
class Tf_FavCopy : public QDialog
{
    Q_OBJECT

public:
    Tf_FavCopy(const FavouriteFile &file, Interaction &ui, SettingsFile &settings, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void lbNotizClick();
    void copyChosen();

    const FavouriteFile &m_file;
    Interaction &m_ui;
    SettingsFile &m_settings;
    QListWidget *lbNotiz;
    QPlainTextEdit *Memo1;
    QFrame *Panel4;
    QLabel *Image1;
};
