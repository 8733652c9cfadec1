/*
 * Asks for one category for all imported notes. The offered list is de-duplicated and sorted, and
 * the editable combo box also accepts a typed name. category returns whatever the box shows when
 * it is read.
 */
#include "Tf_AddKat.h"

#include "app/WidgetBuilding.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using WidgetBuilding::named;

Tf_AddKat::Tf_AddKat(const QStringList &categories, QWidget *parent)
    : QDialog(parent), cboKat(named(new QComboBox, "cboKat"))
{
    setObjectName(QStringLiteral("f_AddKat"));
    setWindowTitle(QStringLiteral("Notizen importieren - Kategorie"));
    QStringList entries = categories;
    entries.removeDuplicates();
    // removeDuplicates compares exactly, so entries that differ only in case both stay and then
    // sort next to each other.
    entries.sort(Qt::CaseInsensitive);
    cboKat->setEditable(true);
    cboKat->addItems(entries);
    // With no entries the box starts empty, and category gives whatever the user typed, possibly
    // nothing.
    if (!entries.isEmpty())
        cboKat->setCurrentIndex(0);

    auto *label = new QLabel(QStringLiteral("&Kategorie"));
    label->setBuddy(cboKat);
    auto *text = new QLabel(QStringLiteral("Die Feldbeschreibung der zu importierenden Datendatei enthält "
                                           "keine Angaben über Kategorien. Wenn Sie "
                                           "möchten, können Sie nun eine bestehende Kategorie angeben oder - "
                                           "mit dem Schalter  \"Verwaltung\" die "
                                           "Kategorienverwaltung aufrufen."));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: blue"));
    auto *Command2 = named(new QPushButton(QStringLiteral("&OK")), "Command2");
    auto *Command1 = named(new QPushButton(QStringLiteral("&Verwaltung ...")), "Command1");
    Command2->setDefault(true);
    // Only OK is connected. Closing the dialog or pressing Escape rejects it, which importNotes
    // treats as cancelling the import.
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(cboKat);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
}

QString Tf_AddKat::category() const
{
    return cboKat->currentText();
}
