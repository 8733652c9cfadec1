#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TNotiz;
struct MailMessage;
struct MailServices;

// The mail dialog: recipients, subject, text and the note's linked files as attachments to tick;
// "&Senden" hands the mail to the user's mail program. The page "&Optionen" names the address
// file whose entries the recipient choice offers.
class Tf_NewMail : public QDialog
{
    Q_OBJECT

public:
    explicit Tf_NewMail(MailServices &services, QWidget *parent = nullptr);

    // The note's title as subject, the editor's text as message, and the paths of its file links
    // and then of its picture links as attachments, none ticked.
    void fillFromNote(const TNotiz &note, const QString &editorText);

    void bnSendClick();
    // "An:", "Kopie:" and "Blindkopie:" all open the recipient choice for all three fields.
    void pickRecipients();
    void Button3Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildMessagePage();
    QWidget *buildOptionsPage();
    MailMessage message() const;
    std::optional<QString> askAddressFilePassword(const QString &path);

    MailServices &m_services;
    // Changed only by the file chooser: what is typed into Edpath is not taken.
    QString m_addressFile;
    QTabWidget *m_pages;
    QComboBox *edTo;
    QLineEdit *edCC;
    QLineEdit *edbcc;
    QLineEdit *edSubject;
    QPlainTextEdit *mNote;
    QListWidget *ckFiles;
    QLineEdit *Edpath;
};
