#pragma once

#include "output/PrintSettings.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPrinter;
class SettingsFile;

// The print dialog "Notizen drucken...": the printer, which notes, the layout and whether the
// preview comes first. The printer list may be empty (a machine without printers): printing into
// a PDF file is always offered.
class Tf_Print : public QDialog
{
    Q_OBJECT

public:
    // `printerNames` are the system's printers; `activePrinter` the one chosen last time.
    Tf_Print(QPrinter &printer, const QStringList &printerNames, const QString &activePrinter,
             const SettingsFile &settings, int markedCount, QWidget *parent = nullptr);

    // After OK: scope, layout and headline with the "Listen" settings of the layout.
    PrintSettings choice() const;
    bool showPreview() const;
    // The printer chosen; empty for printing into a PDF file.
    QString printerName() const;

private:
    void fillPrinters(const QStringList &printerNames, const QString &activePrinter);
    void cbPrinterChange();
    void List1Click();

    QPrinter &m_printer;
    const SettingsFile &m_settings;
    PrintSettings m_choice;
    QComboBox *cbPrinter;
    QComboBox *cbHowMuch;
    QListWidget *List1;
    QCheckBox *cbPreview;
    QLineEdit *edHeadLine;
};
