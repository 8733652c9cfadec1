#pragma once

#include "app/ModalRunner.h"

#include <QDialog>
#include <QIcon>
#include <QVector>

#include <functional>

class AppSettings;
class Interaction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;
struct Directories;

// "Optionen...": the user's settings, page by page. Every control is filled from the settings when
// the dialog is made; "&Ok" stores them all together. The notice switches of the page
// "Programmhinweise" take effect at once. The page shown last is remembered, also on "Abbrechen".
class Tfrm_Options : public QDialog
{
    Q_OBJECT

public:
    // `openHelpPage` opens a page of the local help by its file name.
    Tfrm_Options(AppSettings &settings, Interaction &ui, ModalRunner runModal, const Directories &directories,
                 const QVector<QIcon> &icons, std::function<void(const QString &page)> openHelpPage,
                 QWidget *parent = nullptr);

    void accept() override;
    void done(int result) override;

    // The help page for an options page.
    static QString helpPage(const QString &optionsPage);

private:
    QWidget *addPage(const QString &title, QWidget *page);
    QWidget *acousticPage();
    QWidget *generalPage();
    QWidget *viewPage();
    QWidget *dataDirectoryPage();
    QWidget *catchPage();
    QWidget *internetPage();
    QWidget *noticesPage();
    QWidget *startPage();
    QWidget *fontPage();
    QWidget *savePage();
    void selectPage(const QString &title);
    QString shownPage() const;

    void showNoticeMode();
    void noNoticesClick();
    void allNoticesClick();
    void chooseNoticesClick();
    void showStartChoice();
    QString startChoice() const;
    // Stores the font size unless the text is no number; then says so and keeps the stored one.
    void storeFontSize();

    AppSettings &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    const Directories &m_directories;
    QIcon m_nodeIcon;
    std::function<void(const QString &)> m_openHelpPage;

    QTreeWidget *TreeView1;
    QStackedWidget *m_pages;
    QCheckBox *cbSignal;
    QCheckBox *cbTextSignal;
    QCheckBox *cbInfo;
    QCheckBox *cbLogo;
    QCheckBox *cbAskMove;
    QCheckBox *cbAutoRegisterChange;
    QCheckBox *cbShowGridlines;
    QCheckBox *cbShowGridColor;
    QLineEdit *edPath;
    QCheckBox *cbCatchClip;
    QCheckBox *cbShowAfterOneCatch;
    QLineEdit *edBrowser;
    QLabel *lbStatInfo;
    QRadioButton *rbNofile;
    QRadioButton *rbLastFile;
    QRadioButton *rbDefaultFile;
    QLineEdit *edLoadFile;
    QComboBox *cbFontNames;
    QComboBox *cbFontSize;
    QCheckBox *cbFontSizeBig;
    QCheckBox *cbFontBold;
    QCheckBox *cbAutoSave;
    // Not shown on any page, but stored again on "&Ok".
    QString m_iconEditor;
    QString m_iconPath;
};
