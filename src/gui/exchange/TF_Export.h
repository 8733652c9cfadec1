#pragma once

#include "DelimiterButtons.h"
#include "StepDialog.h"
#include "output/ExportAssignment.h"
#include "output/ExportWriter.h"

class Interaction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The export dialog in three steps: file name and delimiter, the fields with their order and
// column names, and the start. Schemes of the choice are saved and loaded here; the export itself
// is run by whoever showed the dialog, with options() and assignment().
class TF_Export : public StepDialog
{
    Q_OBJECT

public:
    // Schemes are saved to and loaded from `schemeDirectory` by default.
    TF_Export(Interaction &ui, QString schemeDirectory, std::function<void()> showHelp,
              QWidget *parent = nullptr);

    void setFileName(const QString &fileName);
    ExportOptions options() const;
    const ExportAssignment &assignment() const { return m_assignment; }

protected:
    bool canLeave(int step) override;
    void stepShown(int step) override;

private:
    QWidget *startPage();
    QWidget *assignmentPage();
    QWidget *runPage();

    void cb1Change(int kind);
    void sgAssignClick(int row, int column);
    void sgAssignRowMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void fillGrid();
    void bnSearchClick();
    void BitBtn1Click();

    Interaction &m_ui;
    QString m_schemeDirectory;
    ExportAssignment m_assignment;
    QLineEdit *txtDateiName;
    DelimiterButtons m_delimiters;
    QCheckBox *cbAnsiToAscii;
    QComboBox *cb1;
    QTableWidget *sgAssign;
    QPushButton *bnSearch;
};
