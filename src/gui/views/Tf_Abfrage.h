#pragma once

#include <QDialog>

#include <array>
#include <optional>

class Interaction;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The query dialog: up to three conditions, joined by "und"/"oder", and a description. Yields a
// filter line when closed with "&Ok" and a description is given.
class Tf_Abfrage : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_Abfrage(Interaction &ui, QWidget *parent = nullptr);

    // Rows, joiners and description from a filter line.
    void preset(const QString &line);
    // Rows and joiners from a filter line; the description stays (the temporary query).
    void presetConditions(const QString &line);
    void setDescription(const QString &description);

    // The composed line; nothing unless "&Ok" composed one.
    const std::optional<QString> &filterLine() const { return m_line; }

private:
    void bnOkClick();
    void bnResetClick();

    Interaction &m_ui;
    std::array<QComboBox *, 3> cboFeld;
    std::array<QComboBox *, 3> cboVgl;
    std::array<QLineEdit *, 3> txtVglMit;
    // How conditions 2 and 3 join the ones before them: "Und1"/"Oder1", "Und2"/"Oder2".
    struct Joiner
    {
        QRadioButton *und;
        QRadioButton *oder;
    };
    std::array<Joiner, 2> m_joiners;
    QLineEdit *txtDescribe;
    std::optional<QString> m_line;
};
