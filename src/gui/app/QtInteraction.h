#pragma once

#include "Interaction.h"

class QDialog;
class QWidget;

// The interaction seam on the desktop: message boxes, input and file dialogs of Qt with the
// German button texts of the program. Every dialog, ours included, runs through runModal() so
// that tests can drive it from a queued lambda.
class QtInteraction : public Interaction
{
public:
    explicit QtInteraction(QWidget *parent);

    // The parent for the dialogs this seam creates; our own dialogs use it too.
    QWidget *dialogParent() const { return m_parent; }

    int runModal(QDialog &dialog);

    void inform(const QString &text, const QString &caption = {}) override;
    void warn(const QString &text, const QString &caption = {}) override;
    Answer ask(const QString &text, Buttons buttons, Icon icon, const QString &caption = {}) override;

    std::optional<QString> inputText(const QString &caption, const QString &label,
                                     const QString &value) override;
    std::optional<QString> askPassword(const QString &label, const QString &fileName) override;

    std::optional<QString> openFileName(const FileRequest &request) override;
    std::optional<QStringList> openFileNames(const FileRequest &request) override;
    std::optional<QString> saveFileName(const FileRequest &request) override;
    std::optional<QString> directoryName(const FileRequest &request) override;

    Qt::KeyboardModifiers keyboardModifiers() const override;

private:
    enum class Chooser { Open, OpenMany, Save, Directory };
    std::optional<QStringList> chooseFiles(Chooser chooser, const FileRequest &request);
    std::optional<QString> chooseFile(Chooser chooser, const FileRequest &request);

    // The window the next dialog of the seam belongs to.
    QWidget *owner() const;

    QWidget *m_parent;
};
