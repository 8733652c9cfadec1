/*
 * Turns the save dialog's choice into the target file path and keeps that choice for the next use.
 * The format is mapped both to a file extension and to the number stored in the settings. The
 * storage list is reordered so the chosen directory comes first, and it is written to the note
 * store only when it changed. The settings are written in one transaction.
 */
#include "CaptureChoice.h"

#include "CaptureTexts.h"
#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/FieldHelpers.h"
#include "store/NoteStore.h"

#include <QFileInfo>

#include <algorithm>

QString CaptureExtension(SavedPictureFormat format)
{
    return format == SavedPictureFormat::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
}

int CaptureFormatSetting(SavedPictureFormat format)
{
    return format == SavedPictureFormat::Jpeg ? 1 : 0;
}

SavedPictureFormat CaptureFormatFromSetting(int setting)
{
    // Any number other than 0, including one the dialog never writes, reads as JPEG.
    return setting == 0 ? SavedPictureFormat::Bitmap : SavedPictureFormat::Jpeg;
}

QStringList StorageListWith(QStringList list, const QString &directory)
{
    if (directory.isEmpty())
        return list;
    const auto listed = std::find_if(list.begin(), list.end(), [&directory](const QString &entry) {
        return entry.compare(directory, Qt::CaseInsensitive) == 0;
    });
    if (listed == list.end())
        list.prepend(directory);
    else
        list.swapItemsAt(0, listed - list.begin());
    return list;
}

Status RememberCaptureChoice(const CaptureChoice &choice, NoteStore &store, AppSettings &settings)
{
    const QString directory = choice.directory.trimmed();
    const QStringList list = StorageListWith(choice.storageList, directory);
    // Only a real difference marks the notes file as changed, so saving with the same list leaves
    // the file untouched.
    if (list != store.storageList()) {
        store.storageList() = list;
        store.reportChange();
    }
    // All settings in one write; the first refusal is the one reported.
    Status failure;
    const auto keep = [&failure](const Status &status) {
        if (failure && !status)
            failure = status;
    };
    // The commit's own failure counts only when none of the setters before it refused.
    SettingsFile::Transaction transaction(settings.file());
    keep(settings.setScanFormat(CaptureFormatSetting(choice.format)));
    // A BMP capture leaves the stored compression as it was.
    if (choice.format == SavedPictureFormat::Jpeg)
        keep(settings.setCompressValue(choice.compressPercent));
    keep(settings.setLastScanName(choice.name.trimmed()));
    keep(settings.setStorageDirectory(directory));
    keep(transaction.commit());
    return failure;
}

Result<QString> CaptureTargetPath(const CaptureChoice &choice, Interaction &ui)
{
    using Failure = Result<QString>;
    const QString name = choice.name.trimmed();
    const QString directory = choice.directory.trimmed();
    if (name.isEmpty())
        return Failure::failure(CaptureTexts::NoName);
    // The check runs on the trimmed name, the same one that goes into the path.
    if (name.contains(u'/'))
        return Failure::failure(CaptureTexts::NameWithSlash);
    const QString path = WithTrailingSlash(directory) + name + CaptureExtension(choice.format);
    // Without a directory there is no file to overwrite: the name alone would be looked for
    // wherever the program happens to run.
    if (!directory.isEmpty() && QFileInfo::exists(path) &&
        ui.ask(CaptureTexts::Overwrite, Interaction::Buttons::YesNo, Interaction::Icon::Warning,
               CaptureTexts::OverwriteCaption) != Interaction::Answer::Yes)
        return Failure::cancelled();
    // This check comes after the overwrite question because that question is asked only when there
    // is a directory.
    if (directory.isEmpty())
        return Failure::failure(CaptureTexts::NoDirectory);
    // The path is returned only for an existing directory, so the caller never writes into a
    // missing one.
    if (!QFileInfo(directory).isDir())
        return Failure::failure(CaptureTexts::missingDirectory(directory));
    return path;
}
