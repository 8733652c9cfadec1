#pragma once

#include <QDialog>

class QCheckBox;

// Confirms emptying the paper bin and asks whether the linked files go too.
class Tf_DelPaperbin : public QDialog
{
    Q_OBJECT

public:
    // The texts of PaperBinEmptying: `info` for the question, `filesInfo` for the link counts.
    Tf_DelPaperbin(const QString &info, const QString &filesInfo, QWidget *parent = nullptr);

    bool deleteFiles() const;

private:
    QCheckBox *ckDeleteFiles;
};
