#pragma once

#include <QDialog>
#include <QStringList>

class Interaction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Verknüpfung (ggfls. auch Datei) umbennen...": a new path for a linked file, put together from a
// directory and a file name or typed whole, and whether the file itself moves there too. The
// three fields follow each other as they are edited.
class Tf_Rename : public QDialog
{
    Q_OBJECT

public:
    // `directories`: the directories offered, each with its final slash.
    Tf_Rename(const QString &oldPath, const QStringList &directories, Interaction &ui,
              QWidget *parent = nullptr);

    QString newPath() const;
    // Also rename or move the file on disk; never for a file that is not there.
    bool renameFile() const;

private:
    void edNewChange();
    void partChange();
    void SpeedButton1Click();

    Interaction &m_ui;
    QLineEdit *edOld;
    QLineEdit *edFName;
    QComboBox *edPath;
    QLineEdit *edNew;
    QCheckBox *cbRenameFile;
    QLabel *lbFileNotThere;
    // Set while one field is being filled from the others, so the change is not echoed back.
    bool m_following = false;
};
