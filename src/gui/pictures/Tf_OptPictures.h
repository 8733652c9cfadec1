#pragma once

#include <QDialog>

class AppSettings;
class Interaction;
class QComboBox;

// "Optionen - Bilderansicht": the zoom a picture is shown at the first time. Ok stores it, so the
// next picture shown uses it.
class Tf_OptPictures : public QDialog
{
    Q_OBJECT

public:
    Tf_OptPictures(AppSettings &settings, Interaction &ui, QWidget *parent = nullptr);

    void accept() override;

private:
    AppSettings &m_settings;
    Interaction &m_ui;
    QComboBox *cbStdView;
};
