#pragma once

#include "DelimiterButtons.h"
#include "StepDialog.h"
#include "output/ImportAssignment.h"
#include "output/ImportNotes.h"

class AppSettings;
class Interaction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

// The import dialog in five steps: the file, the delimiter, the DOS code page, the assignment of the
// file's columns to note fields (with a sample of the file), and the start. The import itself is run
// by whoever showed the dialog, with fileName(), assignment() and options().
class Tf_Import : public StepDialog
{
    Q_OBJECT

public:
    Tf_Import(Interaction &ui, AppSettings &settings, std::function<void()> showHelp,
              QWidget *parent = nullptr);

    QString fileName() const;
    bool fromDosCodePage() const;
    const ImportAssignment &assignment() const { return m_assignment; }
    // Without the category, which the import asks for when no column gives one.
    ImportOptions options() const;

protected:
    bool canLeave(int step) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *filePage();
    QWidget *delimiterPage();
    QWidget *formatPage();
    QWidget *assignmentPage();
    QWidget *startPage();

    void sampleOutdated();
    bool readSample();
    void fillAssignment(const QString &selectItem = {});
    void bnSearchClick();
    void sbAssignClick();
    void sbFreeClick();
    void sbAssignAllClick();
    void sbFreeAllClick();

    Interaction &m_ui;
    AppSettings &m_settings;
    ImportAssignment m_assignment;
    bool m_sampleCurrent = false;
    QLineEdit *txtDateiName;
    DelimiterButtons m_delimiters;
    QCheckBox *chkOEM_Ansi;
    QListWidget *lbImportFields;
    QTableWidget *sgAssign;
    QTableWidget *sgData;
    QCheckBox *CbSkipFirst;
};
