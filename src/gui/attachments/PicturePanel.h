#pragma once

#include <QObject>
#include <QStringList>

class AppSettings;
class PictureBox;
class Session;
class QLabel;
class QListWidget;
class QSplitter;
class QToolButton;
class QWidget;

// The page "Bilder" `TabBilder`: the shown note's picture links `picList` beside the current
// picture `pbBild`, the command buttons above and the picture's path and size below. Pictures are
// only read while the page is in front. The commands on the pictures live in PictureCommands.
class PicturePanel : public QObject
{
    Q_OBJECT

public:
    struct Buttons
    {
        QToolButton *add;
        QToolButton *remove;
        QToolButton *edit;
        QToolButton *zoom;
        QToolButton *print;
        QToolButton *open;
        QToolButton *capture;
    };

    explicit PicturePanel(const Session &session, QObject *parent = nullptr);

    QWidget *picturePage() const { return TabBilder; }
    const Buttons &buttons() const { return m_buttons; }
    QListWidget *list() const { return picList; }
    const PictureBox &pictureBox() const { return *pbBild; }

    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // Shows the picture links of the note with this collection index, the first one current;
    // -1 shows none.
    void showNote(int index);
    int shownNote() const { return m_shownNote; }
    // Shows the note's links anew with the picture at `place` (0-based) current.
    void showAgain(int place);
    // Makes the picture at `place` current, as a click in the list does.
    void selectPicture(int place);

    // The current picture's path and place; empty / -1 without one.
    QString currentPath() const;
    int currentPlace() const { return m_current; }
    QStringList paths() const { return m_paths; }

signals:
    // A double click or Enter on a picture: the viewer.
    void pictureActivated();
    // A picture file exists but is no picture we can read.
    void unreadablePicture(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildButtonRow();
    QWidget *buildStatusRow();
    bool pageActive() const;
    // Shows the current picture, when the page is in front; false when it could not be read.
    void showCurrentPicture();
    void showPath(const QString &path, bool found);
    void enableButtons(bool pictureShown);

    const Session &m_session;
    QWidget *TabBilder;
    QListWidget *picList;
    PictureBox *pbBild;
    QSplitter *m_splitter;
    QLabel *lbPicCount;
    QLabel *lbPicPath;
    QLabel *lbPicSize;
    Buttons m_buttons;
    QStringList m_paths;
    int m_shownNote = -1;
    int m_current = -1;
};
