#pragma once

#include "SaveAsPicture.h"
#include "app/Result.h"

#include <QString>
#include <QStringList>

class AppSettings;
class Interaction;
class NoteStore;

// The quality a capture is stored with as JPEG, whatever compression the dialog shows.
inline constexpr int CaptureJpegQuality = 90;

// ".bmp" or ".jpg".
QString CaptureExtension(SavedPictureFormat format);

// The format as the setting `SaveScann` stores it (0 BMP, 1 JPEG) and back.
int CaptureFormatSetting(SavedPictureFormat format);
SavedPictureFormat CaptureFormatFromSetting(int setting);

// What the user filled into the save dialog.
struct CaptureChoice
{
    QString name; // file name without extension
    QString directory;
    SavedPictureFormat format = SavedPictureFormat::Jpeg;
    int compressPercent = 0;
    QStringList storageList; // the directories the dialog offered, after the user removed any
};

// The storage list after saving into `directory`: a directory already listed (letters compared
// without regard to case) changes places with the first entry, a new one goes to the top, an
// empty one changes nothing.
QStringList StorageListWith(QStringList list, const QString &directory);

// Keeps what the dialog was last used with for the next time: the file's storage list (a change
// of it marks the file as changed) and the settings of format, compression, name and directory.
// The failure is that of writing the settings; the storage list is kept all the same.
Status RememberCaptureChoice(const CaptureChoice &choice, NoteStore &store, AppSettings &settings);

// The file to write for the choice, after the checks in the order the user meets them: a name,
// the question whether an existing file may be overwritten (No cancels), a directory, and one that
// exists. Name and directory count without surrounding blanks.
Result<QString> CaptureTargetPath(const CaptureChoice &choice, Interaction &ui);
