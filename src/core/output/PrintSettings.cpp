/*
 * Builds list print settings from the "Listen" section of a settings file, using a fixed default
 * for any missing key, and names the paper from the layout.
 */
#include "PrintSettings.h"

#include "PrintTexts.h"
#include "app/SettingsFile.h"

namespace {
const QString Section = QStringLiteral("Listen");
}

QString PrintSettings::paperName() const
{
    return layout == PrintLayout::ListA5 ? PrintTexts::PaperA5 : PrintTexts::PaperA4;
}

PrintSettings PrintSettings::forList(PrintLayout layout, const SettingsFile &settings)
{
    PrintSettings result;
    result.layout = layout;
    // The default headline follows the layout: the A5 list gets its own headline, and every other
    // layout, the picture included, gets the A4 one.
    const QString defaultHeadline =
        layout == PrintLayout::ListA5 ? PrintTexts::ListHeadlineA5 : PrintTexts::ListHeadlineA4;
    result.headline = settings.readString(Section, QStringLiteral("Title"), defaultHeadline);
    result.leftMargin = settings.readInt(Section, QStringLiteral("Left"), 10);
    result.topMargin = settings.readInt(Section, QStringLiteral("Top"), 10);
    result.bottomMargin = settings.readInt(Section, QStringLiteral("Bottom"), 10);
    result.fontName = settings.readString(Section, QStringLiteral("FontName"), PrintTexts::DefaultFontName);
    result.fontSize = settings.readInt(Section, QStringLiteral("FontSize"), 40);
    return result;
}
