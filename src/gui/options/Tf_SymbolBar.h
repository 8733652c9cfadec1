#pragma once

#include "app/ToolbarChoice.h"

#include <QDialog>

#include <functional>

class AppSettings;
class Interaction;
class QCheckBox;
class QListWidget;
class QToolButton;

// "Symbolleiste...": which toolbar items are shown, in which order, large or small, and whether the
// notes-file tab strip is shown. "&Ok" stores the choice; the window then lays the toolbar out
// again with the stored size.
class Tf_SymbolBar : public QDialog
{
    Q_OBJECT

public:
    Tf_SymbolBar(AppSettings &settings, Interaction &ui, QString buttonsFile, QWidget *parent = nullptr);

    void accept() override;

signals:
    // "&Ok" switched the tab strip; it is to show or hide at once.
    void fileTabsShown(bool shown);
    // "&Hilfe" was pressed.
    void helpRequested();

private:
    void showEntries(int currentRow);
    void sbUpClick();
    void sbDownClick();

    AppSettings &m_settings;
    Interaction &m_ui;
    QString m_buttonsFile;
    ToolbarChoice m_choice;
    QListWidget *clbButtons;
    QToolButton *sbUp;
    QToolButton *sbDown;
    QCheckBox *cbBigButtons;
    QCheckBox *cbShowFiles;
};
