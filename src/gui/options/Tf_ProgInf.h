#pragma once

#include <QDialog>

class AppSettings;
class Interaction;
class QListWidget;

// "Programmhinweise für Anzeige auswählen": one check box per program notice the settings know of;
// "&Ok" stores every box as that notice's switch.
class Tf_ProgInf : public QDialog
{
    Q_OBJECT

public:
    Tf_ProgInf(AppSettings &settings, Interaction &ui, QWidget *parent = nullptr);

    void accept() override;

private:
    AppSettings &m_settings;
    Interaction &m_ui;
    QListWidget *clbProgInfos;
};
