#!/bin/sh
# Builds the pictures under resources/icons/ that come from the Debian packages famfamfam-silk and
# tango-icon-theme (apt-get install famfamfam-silk tango-icon-theme imagemagick librsvg2-bin):
# the 94 built-in category icons icons/category/00.png … 93.png, the buttons of the editor's
# format bar icons/editor/*.png and the padlock of the privacy screen icons/padlock-128.png.
# Re-running rewrites the same files; dates are kept out of the PNGs so that an unchanged source
# gives a byte-identical file.
#
#   scripts/make-icons.sh            write the PNGs
#   scripts/make-icons.sh --markdown print the table rows for resources/ICONS.md
#
# The category numbers are stored in users' notes files, so an existing number must keep its
# meaning: change a picture only for a better one of the same kind, and never reorder the list.
set -eu

SILK=/usr/share/icons/silk/16x16
TANGO=/usr/share/icons/Tango/16x16
TANGO_SVG=/usr/share/icons/Tango/scalable
ICONS=$(cd "$(dirname "$0")/.." && pwd)/resources/icons

# number | source (silk: file name, tango: folder/file name) | treatment | meaning
# Treatments: "-" unchanged; "hue:N" turns the colours by the ImageMagick -modulate hue percentage N
# (100 = unchanged, 200 = half a turn); "grey" removes the colour. The silk set has only a yellow
# folder, so the coloured folders are made from it.
LIST='
00|silk:folder.png|-|Hauptkategorie (Voreinstellung)
01|silk:folder_page.png|-|Unterkategorie (Voreinstellung)
02|silk:folder.png|hue:190|Ordner blau
03|silk:folder.png|hue:140|Ordner grün
04|silk:folder.png|hue:75|Ordner rot
05|silk:folder.png|hue:30|Ordner violett
06|silk:folder.png|grey|Ordner grau
07|silk:star.png|-|Stern
08|silk:heart.png|-|Herz
09|silk:bin_closed.png|-|Papierkorb
10|silk:house.png|-|Haus
11|silk:car.png|-|Auto
12|silk:book.png|-|Buch
13|silk:telephone.png|-|Telefon
14|silk:money.png|-|Geld
15|silk:calendar.png|-|Kalender
16|silk:music.png|-|Musik
17|silk:world.png|-|Welt
18|silk:user.png|-|Person
19|silk:group.png|-|Gruppe
20|silk:tag_blue.png|-|Etikett blau
21|silk:flag_red.png|-|Fahne rot
22|silk:lightbulb.png|-|Glühbirne
23|silk:cup.png|-|Tasse
24|silk:briefcase.png|-|Aktentasche
25|silk:attach.png|-|Notiz mit verknüpften Dateien
26|silk:comments.png|-|Gespräch
27|silk:lock.png|-|Sichtschutz, Datei mit Passwort
28|silk:email_open.png|-|Eingang
29|silk:key.png|-|Schlüssel
30|silk:cake.png|-|Kuchen
31|silk:camera.png|-|Kamera
32|silk:computer.png|-|Computer
33|silk:wrench.png|-|Werkzeug
34|silk:page_attach.png|-|Notiz mit verknüpften Dateien (aktuelle Zeile); Aus Zwischenablage
35|silk:cart.png|-|Einkaufswagen
36|tango:apps/office-calendar.png|-|Wiedervorlagen
37|silk:pictures.png|-|Notiz mit verknüpften Bildern
38|silk:film.png|-|Film
39|silk:note.png|-|Kurznotiz
40|silk:comment.png|-|Kommentar
41|silk:lightning.png|-|Blitz
42|silk:coins.png|-|Münzen
43|silk:creditcards.png|-|Kreditkarten
44|silk:cog.png|-|Zahnrad
45|silk:chart_bar.png|-|Diagramm
46|silk:sport_soccer.png|-|Fußball
47|silk:weather_sun.png|-|Sonne
48|silk:map.png|-|Landkarte
49|silk:building.png|-|Gebäude
50|silk:lorry.png|-|Lastwagen
51|silk:bell.png|-|Glocke
52|silk:flag_green.png|-|Fahne grün
53|silk:flag_blue.png|-|Fahne blau
54|silk:book_open.png|-|Alle Notizen
55|silk:flag_yellow.png|-|Fahne gelb
56|silk:flag_purple.png|-|Fahne violett
57|silk:award_star_gold_1.png|-|Auszeichnung
58|silk:medal_gold_1.png|-|Medaille
59|silk:emoticon_smile.png|-|Lächeln
60|silk:rainbow.png|-|Regenbogen
61|silk:palette.png|-|Farbpalette
62|silk:shield.png|-|Sichtschutz, Datei ohne Passwort
63|silk:pill.png|-|Gesundheit
64|silk:plugin.png|-|Erweiterung
65|silk:printer.png|-|Drucker
66|silk:television.png|-|Fernseher
67|silk:date_go.png|-|Wiedervorlage: Notiz wieder vorlegen
68|silk:date_delete.png|-|Wiedervorlage: Notiz in den Papierkorb
69|silk:sound.png|-|Lautsprecher
70|silk:hourglass.png|-|Sanduhr
71|silk:clock.png|-|Uhr
72|silk:newspaper.png|-|Zeitung
73|silk:report.png|-|Bericht
74|silk:script.png|-|Schriftrolle
75|silk:database.png|-|Datenbank
76|silk:server.png|-|Server
77|silk:keyboard.png|-|Tastatur
78|silk:controller.png|-|Spiele
79|silk:basket.png|-|Korb
80|silk:box.png|-|Karton
81|silk:package.png|-|Paket
82|silk:bug.png|-|Käfer
83|silk:tux.png|-|Pinguin
84|silk:folder_star.png|-|Ordner mit Stern
85|silk:folder_heart.png|-|Ordner mit Herz
86|silk:folder_user.png|-|Ordner mit Person
87|silk:folder_picture.png|-|Ordner mit Bild
88|silk:folder_wrench.png|-|Ordner mit Werkzeug
89|silk:user_female.png|-|Person (Frau)
90|silk:vcard.png|-|Visitenkarte
91|silk:phone.png|-|Mobiltelefon
92|silk:sport_basketball.png|-|Basketball
93|silk:door.png|-|Tür
'

# The buttons of the editor's format bar, in the bar's order: file name | source | treatment | button.
EDITOR_LIST='
cut|silk:cut.png|-|bnCut: ausschneiden
copy|silk:page_white_copy.png|-|bnCopy: kopieren
paste|silk:paste_plain.png|-|bnPaste: einfügen
undo|silk:arrow_undo.png|-|bnUndo: rückgängig
redo|silk:arrow_redo.png|-|bnRedo: wiederherstellen
date|silk:date.png|-|bnDate: Datum einfügen
time|silk:time.png|-|bnTime: Zeit einfügen
find|silk:find.png|-|bnFindText: in der Notiz suchen
replace|silk:text_replace.png|-|bnReplaceText: suchen und ersetzen
select-all|tango:actions/edit-select-all.png|-|bnMarkAll: ganzen Text markieren
text-block|silk:brick.png|-|sTextbau: Textbaustein einfügen
print|silk:printer.png|-|bnPrintOne: Notiz drucken
'

# The privacy screen shows its padlock 100 pixels wide: the padlock drawing (group g1879) of the
# Tango "system-lock-screen" picture without the screen around it, rendered 128 pixels high and
# centred on a square.
PADLOCK_SVG=$TANGO_SVG/actions/system-lock-screen.svg
PADLOCK_ID=g1879
PADLOCK_SIZE=128

source_path() {
    case $1 in
    silk:*) echo "$SILK/${1#silk:}" ;;
    tango:*) echo "$TANGO/${1#tango:}" ;;
    esac
}

treatment_args() {
    case $1 in
    -) ;;
    hue:*) echo "-modulate 100,100,${1#hue:}" ;;
    grey) echo "-modulate 100,0,100" ;;
    esac
}

licence() {
    case $1 in
    silk:*) echo 'CC BY 2.5, Silk icon set by Mark James' ;;
    tango:*) echo 'public domain' ;;
    esac
}

markdown_rows() {
    echo "$1" | while IFS='|' read -r name source treatment meaning; do
        [ -n "$name" ] || continue
        how=unchanged
        [ "$treatment" = - ] || how="\`convert $(treatment_args "$treatment")\`"
        echo "| $2$name$3 | $meaning | \`$(source_path "$source")\`, $how | $(licence "$source") |"
    done
}

markdown() {
    markdown_rows "$LIST" '' ''
    echo
    markdown_rows "$EDITOR_LIST" '`icons/editor/' '.png`'
}

# Writes one 16×16 PNG per entry of the list $1 into the directory $2.
build_list() {
    mkdir -p "$2"
    echo "$1" | while IFS='|' read -r name source treatment meaning; do
        [ -n "$name" ] || continue
        file=$(source_path "$source")
        [ -f "$file" ] || { echo "make-icons: $file is missing" >&2; exit 1; }
        # shellcheck disable=SC2046 # the treatment is a list of arguments
        convert "$file" $(treatment_args "$treatment") \
            -background none -gravity center -extent 16x16 \
            -strip -define png:exclude-chunks=date,time "PNG32:$2/$name.png"
    done
}

build_padlock() {
    [ -f "$PADLOCK_SVG" ] || { echo "make-icons: $PADLOCK_SVG is missing" >&2; exit 1; }
    rsvg-convert --export-id="$PADLOCK_ID" --height="$PADLOCK_SIZE" --keep-aspect-ratio "$PADLOCK_SVG" |
        convert - -background none -gravity center -extent "${PADLOCK_SIZE}x$PADLOCK_SIZE" \
            -strip -define png:exclude-chunks=date,time "PNG32:$ICONS/padlock-$PADLOCK_SIZE.png"
}

build() {
    build_list "$LIST" "$ICONS/category"
    build_list "$EDITOR_LIST" "$ICONS/editor"
    build_padlock
}

case ${1:-} in
--markdown) markdown ;;
'') build ;;
*) echo "usage: $0 [--markdown]" >&2; exit 2 ;;
esac
