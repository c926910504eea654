<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>relinkor::Words</name>
    <message>
        <source>1 memory</source>
        <translation>1 Speicher</translation>
    </message>
    <message numerus="yes">
        <source>%n memories</source>
        <translation>
            <numerusform>%n Speicher</numerusform>
            <numerusform>%n Speicher</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Disk Link Style</source>
        <translation>1 Disk-Link-Style</translation>
    </message>
    <message numerus="yes">
        <source>%n Disk Link Styles</source>
        <translation>
            <numerusform>%n Disk-Link-Style</numerusform>
            <numerusform>%n Disk-Link-Styles</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk Link Style %1</source>
        <translation>Disk-Link-Style %1</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::AboutWindow</name>
    <message>
        <source>About Zarnu Relinkor</source>
        <translation>Über Zarnu Relinkor</translation>
    </message>
    <message>
        <source>Zarnu Relinkor</source>
        <translation>Zarnu Relinkor</translation>
    </message>
    <message>
        <source>Version 1.5a - April 2001 (FREEWARE)</source>
        <translation>Version 1.5a - April 2001 (FREEWARE)</translation>
    </message>
    <message>
        <source>This program can change SCSI Link on all Disk Link Styles, all External Styles and all Disk Link Midi&apos;s in a Zarnu Performance Memories UPS file. The program can also change the Equalizer settings and copy the Styles used in the UPS file to a directory.</source>
        <translation>Dieses Programm kann den SCSI-Link aller Disk-Link-Styles, aller externen Styles und aller Disk-Link-Midis in einer UPS-Datei der Zarnu-Performance-Speicher ändern. Es kann auch die Equalizer-Einstellungen ändern und die Styles, die die UPS-Datei nutzt, in einen Ordner kopieren.</translation>
    </message>
    <message>
        <source>Made for Zarnu players. No warranty.</source>
        <translation>Für Zarnu-Spieler gemacht. Ohne Gewähr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Symbol von %1</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::BackupTimes</name>
    <message>
        <source>d MMM yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>relinkor::Collect</name>
    <message>
        <source>%1 (song)</source>
        <translation>%1 (Song)</translation>
    </message>
    <message>
        <source>%1: copy from %2</source>
        <translation>%1: kopieren aus %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2: %3</source>
        <translation>%1: nicht lesbar: %2: %3</translation>
    </message>
    <message>
        <source>%1: skipped: only symbolic links that lead out of their drive folders (%2)</source>
        <translation>%1: übersprungen: nur symbolische Verknüpfungen, die aus ihren Laufwerksordnern hinausführen (%2)</translation>
    </message>
    <message>
        <source>%1: refused: %2 (needed by %3)</source>
        <translation>%1: abgelehnt: %2 (gebraucht von %3)</translation>
    </message>
    <message>
        <source>FAT cannot hold the character &quot;%1&quot; in a name</source>
        <translation>FAT kann das Zeichen „%1“ in keinem Namen speichern</translation>
    </message>
    <message>
        <source>FAT cannot hold the control character %1 in a name</source>
        <translation>FAT kann das Steuerzeichen %1 in keinem Namen speichern</translation>
    </message>
    <message>
        <source>%1 is a device name on FAT</source>
        <translation>%1 ist unter FAT ein Gerätename</translation>
    </message>
    <message>
        <source>FAT cannot hold a name that ends in a dot or a space</source>
        <translation>FAT kann keinen Namen speichern, der auf einen Punkt oder ein Leerzeichen endet</translation>
    </message>
    <message>
        <source>the disk takes only 8.3 names: 8 characters, a dot and 3 more</source>
        <translation>der Datenträger nimmt nur 8.3-Namen: 8 Zeichen, ein Punkt und 3 weitere</translation>
    </message>
    <message>
        <source>%1: already in %2</source>
        <translation>%1: schon in %2</translation>
    </message>
    <message>
        <source>%1: conflict: %2 is there with other content; it is kept and nothing is copied over it</source>
        <translation>%1: Konflikt: %2 ist dort mit anderem Inhalt; sie bleibt, und nichts wird darüber kopiert</translation>
    </message>
    <message>
        <source>%1: conflict: the drive folders hold copies that differ (%2); neither is copied</source>
        <translation>%1: Konflikt: Die Laufwerksordner enthalten verschiedene Kopien (%2); keine wird kopiert</translation>
    </message>
    <message>
        <source>%1: missing: in none of the drive folders (needed by %2)</source>
        <translation>%1: fehlt: in keinem der Laufwerksordner (gebraucht von %2)</translation>
    </message>
    <message>
        <source>%1: not a file name (needed by %2)</source>
        <translation>%1: kein Dateiname (gebraucht von %2)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>disk %1: %2, 1 file, %3</source>
        <translation>Datenträger %1: %2, 1 Datei, %3</translation>
    </message>
    <message numerus="yes">
        <source>disk %1: %2, %n files, %3</source>
        <translation>
            <numerusform>Datenträger %1: %2, %n Datei, %3</numerusform>
            <numerusform>Datenträger %1: %2, %n Dateien, %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (more than one disk holds: it cannot play from one disk)</source>
        <translation> (mehr als ein Datenträger fasst: so lässt es sich nicht von einem Datenträger spielen)</translation>
    </message>
    <message>
        <source>The files to copy need %1 in %2, and %3 is free</source>
        <translation>Die zu kopierenden Dateien brauchen %1 in %2, frei sind %3</translation>
    </message>
    <message>
        <source>; its root folder has %1 free entries of %2 and they take %3</source>
        <translation>; sein Stammordner hat %1 freie Einträge von %2, und sie brauchen %3</translation>
    </message>
    <message>
        <source>Plan of disks of %1 holding every file the memories need:</source>
        <translation>Plan von Datenträgern mit %1, die jede Datei fassen, die die Speicher brauchen:</translation>
    </message>
</context>
<context>
    <name>relinkor::Compare</name>
    <message>
        <source>bytes %1–%2</source>
        <translation>Bytes %1–%2</translation>
    </message>
    <message>
        <source>%1 (signature)</source>
        <translation>%1 (Signatur)</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>bytes %1 to the end</source>
        <translation>Bytes ab %1 bis zum Ende</translation>
    </message>
    <message>
        <source>The files are the same.</source>
        <translation>Die Dateien sind gleich.</translation>
    </message>
    <message>
        <source>styles %1, midis %2, equalizer %3</source>
        <translation>Styles %1, Midis %2, Equalizer %3</translation>
    </message>
    <message>
        <source>, performance names %1</source>
        <translation>, Performance-Namen %1</translation>
    </message>
    <message>
        <source>, tempos %1</source>
        <translation>, Tempi %1</translation>
    </message>
    <message>
        <source>1 memory differs (%1)</source>
        <translation>1 Speicher unterscheidet sich (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n memories differ (%1)</source>
        <translation>
            <numerusform>%n Speicher unterscheidet sich (%1)</numerusform>
            <numerusform>%n Speicher unterscheiden sich (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>1 other byte</source>
        <translation>1 anderes Byte</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n anderes Byte</numerusform>
            <numerusform>%n andere Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>; lengths %1 and %2</source>
        <translation>; Längen %1 und %2</translation>
    </message>
    <message>
        <source>1 other byte differs</source>
        <translation>1 anderes Byte unterscheidet sich</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes differ</source>
        <translation>
            <numerusform>%n anderes Byte unterscheidet sich</numerusform>
            <numerusform>%n andere Bytes unterscheiden sich</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 differ</source>
        <translation>%1 verschieden</translation>
    </message>
    <message>
        <source>the two Disk Link Styles name other styles</source>
        <translation>die beiden Disk-Link-Styles nennen andere Styles</translation>
    </message>
    <message>
        <source>the two memories name other songs</source>
        <translation>die beiden Speicher nennen andere Songs</translation>
    </message>
    <message>
        <source>the two memories name other styles</source>
        <translation>die beiden Speicher nennen andere Styles</translation>
    </message>
    <message>
        <source>its style is internal</source>
        <translation>sein Style ist intern</translation>
    </message>
    <message>
        <source>it has no song</source>
        <translation>er hat keinen Song</translation>
    </message>
    <message>
        <source>the other file&apos;s value is none the program writes</source>
        <translation>den Wert der anderen Datei schreibt das Programm nie</translation>
    </message>
    <message>
        <source>Take over from %1, %2</source>
        <translation>Übernahme aus %1, %2</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::CompareWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Memories</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>&amp;Disk Link Styles</source>
        <translation>&amp;Disk-Link-Styles</translation>
    </message>
    <message>
        <source>St&amp;yle links</source>
        <translation>St&amp;yle-Links</translation>
    </message>
    <message>
        <source>M&amp;idi links</source>
        <translation>M&amp;idi-Links</translation>
    </message>
    <message>
        <source>&amp;Equalizer</source>
        <translation>&amp;Equalizer</translation>
    </message>
    <message>
        <source>Names and tempos are compared but never taken over: the file format does not define their padding, characters or range.</source>
        <translation>Namen und Tempi werden verglichen, aber nie übernommen: Das Dateiformat legt ihre Auffüllung, ihre Zeichen und ihren Bereich nicht fest.</translation>
    </message>
    <message>
        <source>Compare — %1 with %2</source>
        <translation>Vergleich — %1 mit %2</translation>
    </message>
    <message>
        <source>No other bytes differ.</source>
        <translation>Keine anderen Bytes unterscheiden sich.</translation>
    </message>
    <message>
        <source>Other bytes: %1</source>
        <translation>Andere Bytes: %1</translation>
    </message>
    <message>
        <source>style links</source>
        <translation>Style-Links</translation>
    </message>
    <message>
        <source>midi links</source>
        <translation>Midi-Links</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Take over %1 of 1 selected memory from %2</source>
        <translation>%1 des 1 gewählten Speichers aus %2 übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>Take over %1 of %n selected memories from %2</source>
        <translation>
            <numerusform>%1 des %n gewählten Speichers aus %2 übernehmen</numerusform>
            <numerusform>%1 der %n gewählten Speicher aus %2 übernehmen</numerusform>
        </translation>
    </message>
    <message>
        <source>In 1 of the links the two files name different styles or songs: taking them over points the styles or songs of %1 at the drives of %2. Take those links over too?</source>
        <translation>In 1 der Links nennen die beiden Dateien verschiedene Styles oder Songs: Übernimmt man sie, zeigen die Styles oder Songs von %1 auf die Laufwerke von %2. Diese Links auch übernehmen?</translation>
    </message>
    <message numerus="yes">
        <source>In %n of the links the two files name different styles or songs: taking them over points the styles or songs of %1 at the drives of %2. Take those links over too?</source>
        <translation>
            <numerusform>In %n der Links nennen die beiden Dateien verschiedene Styles oder Songs: Übernimmt man sie, zeigen die Styles oder Songs von %1 auf die Laufwerke von %2. Diese Links auch übernehmen?</numerusform>
            <numerusform>In %n der Links nennen die beiden Dateien verschiedene Styles oder Songs: Übernimmt man sie, zeigen die Styles oder Songs von %1 auf die Laufwerke von %2. Diese Links auch übernehmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken over: %1</source>
        <translation>Nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Nothing to take over: the chosen fields of the selected memories are the same, or left as listed.</source>
        <translation>Nichts zu übernehmen: Die gewählten Felder der gewählten Speicher sind gleich oder bleiben wie aufgeführt.</translation>
    </message>
    <message>
        <source>%1: change 1 field into %2?</source>
        <translation>%1: 1 Feld in %2 ändern?</translation>
    </message>
    <message numerus="yes">
        <source>%1: change %n fields into %2?</source>
        <translation>
            <numerusform>%1: %n Feld in %2 ändern?</numerusform>
            <numerusform>%1: %n Felder in %2 ändern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Show all memories</source>
        <translation>Alle Speicher zeigen</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Take them over too</source>
        <translation>Auch übernehmen</translation>
    </message>
    <message>
        <source>Leave them</source>
        <translation>So lassen</translation>
    </message>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Disk Link Styles</source>
        <translation>Disk-Link-Styles</translation>
    </message>
    <message>
        <source>Waiting for another program to finish changing %1...</source>
        <translation>Warten, bis ein anderes Programm %1 fertig geändert hat...</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::CpyForm</name>
    <message>
        <source>Copy Disk Link Styles</source>
        <translation>Disk-Link-Styles kopieren</translation>
    </message>
    <message>
        <source>Styles to be copied</source>
        <translation>Zu kopierende Styles</translation>
    </message>
    <message>
        <source>111 Disk Link Styles</source>
        <translation>111 Disk-Link-Styles</translation>
    </message>
    <message>
        <source>Performance Link Styles</source>
        <translation>Performance-Link-Styles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Styles</source>
        <translation>Styles kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Styles input/output directories:</source>
        <translation>Ein-/Ausgabeordner der Styles:</translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation>Kopierfortschritt</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Select the directory where Styles are copied from</source>
        <translation>Den Ordner wählen, aus dem die Styles kopiert werden</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Select the directory where Styles are copied to</source>
        <translation>Den Ordner wählen, in den die Styles kopiert werden</translation>
    </message>
    <message>
        <source>%1 of %1</source>
        <translation>%1 von %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Copy Styles used in UPS-file</source>
        <translation>Die von der UPS-Datei genutzten Styles kopieren</translation>
    </message>
    <message>
        <source>1 file copied.</source>
        <translation>1 Datei kopiert.</translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Nicht kopiert:</translation>
    </message>
    <message numerus="yes">
        <source>%n files copied.</source>
        <translation>
            <numerusform>%n Datei kopiert.</numerusform>
            <numerusform>%n Dateien kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (needed by 1 Disk Link Style)</source>
        <translation>%1 (gebraucht von 1 Disk-Link-Style)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (needed by %n Disk Link Styles)</source>
        <translation>
            <numerusform>%1 (gebraucht von %n Disk-Link-Style)</numerusform>
            <numerusform>%1 (gebraucht von %n Disk-Link-Styles)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (needed by 1 memory)</source>
        <translation>%1 (gebraucht von 1 Speicher)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (needed by %n memories)</source>
        <translation>
            <numerusform>%1 (gebraucht von %n Speicher)</numerusform>
            <numerusform>%1 (gebraucht von %n Speichern)</numerusform>
        </translation>
    </message>
    <message>
        <source>All Disk Link Styles copied!</source>
        <translation>Alle Disk-Link-Styles kopiert!</translation>
    </message>
    <message numerus="yes">
        <source>%n Disk Link Styles NOT copied</source>
        <translation>
            <numerusform>%n Disk-Link-Style NICHT kopiert</numerusform>
            <numerusform>%n Disk-Link-Styles NICHT kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>All Performance Link Styles in UPS copied!</source>
        <translation>Alle Performance-Link-Styles der UPS-Datei kopiert!</translation>
    </message>
    <message numerus="yes">
        <source>%n Performance Link Styles NOT copied</source>
        <translation>
            <numerusform>%n Performance-Link-Style NICHT kopiert</numerusform>
            <numerusform>%n Performance-Link-Styles NICHT kopiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>relinkor::DriveCheck</name>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Disk Link Styles</source>
        <translation>Disk-Link-Styles</translation>
    </message>
    <message>
        <source>Midi songs</source>
        <translation>Midi-Songs</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>not checked (no folder for %1)</source>
        <translation>nicht geprüft (kein Ordner für %1)</translation>
    </message>
    <message>
        <source>%1 not checked (no folder for %2)</source>
        <translation>%1 nicht geprüft (kein Ordner für %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>ambiguous</source>
        <translation>mehrdeutig</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>folder unreadable</source>
        <translation>Ordner unlesbar</translation>
    </message>
    <message>
        <source>folder empty</source>
        <translation>Ordner leer</translation>
    </message>
    <message>
        <source>no such drive</source>
        <translation>kein solches Laufwerk</translation>
    </message>
    <message>
        <source>not a file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Disk Link Style</source>
        <translation>Disk-Link-Style</translation>
    </message>
    <message>
        <source>Midi song</source>
        <translation>Midi-Song</translation>
    </message>
    <message>
        <source>looked in %1</source>
        <translation>gesucht in %1</translation>
    </message>
    <message>
        <source>matches %1</source>
        <translation>passt zu %1</translation>
    </message>
    <message>
        <source>no folder for %1</source>
        <translation>kein Ordner für %1</translation>
    </message>
    <message>
        <source>%1 holds no file: is the disk inserted?</source>
        <translation>%1 enthält keine Datei: Ist der Datenträger eingelegt?</translation>
    </message>
    <message>
        <source>link code %1 is none of the drives</source>
        <translation>Link-Code %1 ist keines der Laufwerke</translation>
    </message>
    <message>
        <source>the name holds &quot;/&quot;, a backslash or NUL, or is empty</source>
        <translation>der Name enthält &quot;/&quot;, einen Backslash oder NUL, oder ist leer</translation>
    </message>
    <message>
        <source>%1: %2 used</source>
        <translation>%1: %2 benutzt</translation>
    </message>
    <message>
        <source>No memory uses a style or song from a drive.</source>
        <translation>Kein Speicher nutzt einen Style oder Song von einem Laufwerk.</translation>
    </message>
    <message>
        <source>%1: no folder</source>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>%1: 1 folder</source>
        <translation>%1: 1 Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n folders</source>
        <translation>
            <numerusform>%1: %n Ordner</numerusform>
            <numerusform>%1: %n Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 found, %3 missing</source>
        <translation>%1, %2 gefunden, %3 fehlend</translation>
    </message>
    <message>
        <source>1 style file is not in the %1 folders: %2</source>
        <translation>1 Style-Datei fehlt in den Ordnern von %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n style files are not in the %1 folders: %2</source>
        <translation>
            <numerusform>%n Style-Datei fehlt in den Ordnern von %1: %2</numerusform>
            <numerusform>%n Style-Dateien fehlen in den Ordnern von %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 song file is not in the %1 folders: %2</source>
        <translation>1 Song-Datei fehlt in den Ordnern von %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n song files are not in the %1 folders: %2</source>
        <translation>
            <numerusform>%n Song-Datei fehlt in den Ordnern von %1: %2</numerusform>
            <numerusform>%n Song-Dateien fehlen in den Ordnern von %1: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>relinkor::ui::DriveCheckWindow</name>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Looked in</source>
        <translation>Gesucht in</translation>
    </message>
    <message>
        <source>: is the disk inserted?</source>
        <translation>: Ist der Datenträger eingelegt?</translation>
    </message>
    <message>
        <source>Copy what %1 lacks...</source>
        <translation>Kopieren, was %1 fehlt...</translation>
    </message>
    <message>
        <source>Relink styles to %1</source>
        <translation>Styles auf %1 umstellen</translation>
    </message>
    <message>
        <source>Items not found</source>
        <translation>Nicht gefundene Einträge</translation>
    </message>
    <message>
        <source>&amp;Unused files (never deleted):</source>
        <translation>&amp;Unbenutzte Dateien (nie gelöscht):</translation>
    </message>
    <message>
        <source>Unused files</source>
        <translation>Unbenutzte Dateien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drive folders</source>
        <translation>Laufwerksordner</translation>
    </message>
    <message>
        <source>Drives and their folders</source>
        <translation>Laufwerke und ihre Ordner</translation>
    </message>
    <message>
        <source>Add folder for %1</source>
        <translation>Ordner für %1 hinzufügen</translation>
    </message>
    <message>
        <source>Copies into the drive chosen in the list the files its memories would need there, from the other folders</source>
        <translation>Kopiert in das in der Liste gewählte Laufwerk die Dateien, die seine Speicher dort bräuchten, aus den anderen Ordnern</translation>
    </message>
    <message>
        <source>Song &amp;extensions:</source>
        <translation>Song-&amp;Endungen:</translation>
    </message>
    <message>
        <source>any, such as MID, KAR</source>
        <translation>beliebig, etwa MID, KAR</translation>
    </message>
    <message>
        <source>A song&apos;s file is the file named as the song, with one of these extensions (any when empty), never a style file</source>
        <translation>Die Datei eines Songs ist die Datei mit dem Namen des Songs und einer dieser Endungen (jede, wenn leer), nie eine Style-Datei</translation>
    </message>
    <message>
        <source>Song files too</source>
        <translation>Auch Song-Dateien</translation>
    </message>
    <message>
        <source>Copies the song files the memories would need as well as the style files</source>
        <translation>Kopiert außer den Style-Dateien auch die Song-Dateien, die die Speicher bräuchten</translation>
    </message>
    <message>
        <source>Folder of %1</source>
        <translation>Ordner von %1</translation>
    </message>
    <message>
        <source>What the memories of the open file need, looked up in the folders of the drive each is linked to.</source>
        <translation>Was die Speicher der geöffneten Datei brauchen, gesucht in den Ordnern des Laufwerks, auf das jeder zeigt.</translation>
    </message>
    <message>
        <source>No UPS file opened</source>
        <translation>Keine UPS-Datei geöffnet</translation>
    </message>
    <message>
        <source>Add a folder for %1 first: the files are copied into it.</source>
        <translation>Zuerst einen Ordner für %1 hinzufügen: Die Dateien werden dorthin kopiert.</translation>
    </message>
    <message>
        <source>Copy what %1 lacks into</source>
        <translation>Kopieren, was %1 fehlt, nach</translation>
    </message>
    <message>
        <source>The files do not fit in %1, so nothing was copied.</source>
        <translation>Die Dateien passen nicht in %1, darum wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 lacks nothing the drive folders hold.</source>
        <translation>%1 fehlt nichts, was die Laufwerksordner enthalten.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Some files were not copied.</source>
        <translation> Einige Dateien wurden nicht kopiert.</translation>
    </message>
    <message>
        <source>The UPS file is not changed yet. %1 now?</source>
        <translation>Die UPS-Datei ist noch nicht geändert. Jetzt %1?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Drive Check</source>
        <translation>Laufwerksprüfung</translation>
    </message>
    <message>
        <source>Show found items too</source>
        <translation>Auch gefundene Einträge zeigen</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Copy 1 file (%1) into %2?</source>
        <translation>1 Datei (%1) nach %2 kopieren?</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n files (%1) into %2?</source>
        <translation>
            <numerusform>%n Datei (%1) nach %2 kopieren?</numerusform>
            <numerusform>%n Dateien (%1) nach %2 kopieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 needed file is in no folder of any drive and cannot be copied.</source>
        <translation>1 benötigte Datei liegt in keinem Ordner eines Laufwerks und kann nicht kopiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n needed files are in no folder of any drive and cannot be copied.</source>
        <translation>
            <numerusform>%n benötigte Datei liegt in keinem Ordner eines Laufwerks und kann nicht kopiert werden.</numerusform>
            <numerusform>%n benötigte Dateien liegen in keinem Ordner eines Laufwerks und können nicht kopiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Needed by %1</source>
        <translation>Benötigt von %1</translation>
    </message>
    <message>
        <source>Copied 1 file into %1.</source>
        <translation>1 Datei nach %1 kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n files into %1.</source>
        <translation>
            <numerusform>%n Datei nach %1 kopiert.</numerusform>
            <numerusform>%n Dateien nach %1 kopiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>relinkor::Edits</name>
    <message>
        <source>the selected memories</source>
        <translation>die gewählten Speicher</translation>
    </message>
    <message>
        <source>1 selected memory</source>
        <translation>1 gewählten Speicher</translation>
    </message>
    <message numerus="yes">
        <source>%n selected memories</source>
        <translation>
            <numerusform>%n gewählten Speicher</numerusform>
            <numerusform>%n gewählte Speicher</numerusform>
        </translation>
    </message>
    <message>
        <source>the selected memory</source>
        <translation>den gewählten Speicher</translation>
    </message>
    <message numerus="yes">
        <source>the %n selected memories</source>
        <translation>
            <numerusform>den %n gewählten Speicher</numerusform>
            <numerusform>die %n gewählten Speicher</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>it</source>
        <translation>ihn</translation>
    </message>
    <message>
        <source>none of them</source>
        <translation>keinen davon</translation>
    </message>
    <message>
        <source>1 of them</source>
        <translation>1 davon</translation>
    </message>
    <message numerus="yes">
        <source>%n of them</source>
        <translation>
            <numerusform>%n davon</numerusform>
            <numerusform>%n davon</numerusform>
        </translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Styles relink</source>
        <translation>Styles umstellen</translation>
    </message>
    <message>
        <source>Midi&apos;s relink</source>
        <translation>Midis umstellen</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>File created!</source>
        <translation>Datei erstellt!</translation>
    </message>
    <message>
        <source>Equalizer settings changed in UPS file!</source>
        <translation>Equalizer-Einstellungen in der UPS-Datei geändert!</translation>
    </message>
    <message>
        <source>Style ID&apos;s changed in UPS file!</source>
        <translation>Style-IDs in der UPS-Datei geändert!</translation>
    </message>
    <message>
        <source>Midi ID&apos;s changed in UPS file!</source>
        <translation>Midi-IDs in der UPS-Datei geändert!</translation>
    </message>
    <message>
        <source>Nothing needed changing.</source>
        <translation>Es musste nichts geändert werden.</translation>
    </message>
    <message>
        <source>It already holds this: nothing would change.</source>
        <translation>Er enthält das schon: Es würde sich nichts ändern.</translation>
    </message>
    <message>
        <source>They all hold this already: nothing would change.</source>
        <translation>Sie enthalten das alle schon: Es würde sich nichts ändern.</translation>
    </message>
    <message>
        <source>This changes 1 memory:</source>
        <translation>Das ändert 1 Speicher:</translation>
    </message>
    <message numerus="yes">
        <source>This changes %n memories:</source>
        <translation>
            <numerusform>Das ändert %n Speicher:</numerusform>
            <numerusform>Das ändert %n Speicher:</numerusform>
        </translation>
    </message>
    <message>
        <source>... and 1 more, listed in the details.</source>
        <translation>... und 1 weiterer, aufgeführt in den Details.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more, listed in the details.</source>
        <translation>
            <numerusform>... und %n weiterer, aufgeführt in den Details.</numerusform>
            <numerusform>... und %n weitere, aufgeführt in den Details.</numerusform>
        </translation>
    </message>
    <message>
        <source>Equalizer of %1</source>
        <translation>Equalizer für %1</translation>
    </message>
    <message>
        <source>Styles relink of %1</source>
        <translation>Styles umstellen für %1</translation>
    </message>
    <message>
        <source>Midi&apos;s relink of %1</source>
        <translation>Midis umstellen für %1</translation>
    </message>
    <message>
        <source>Styles to %1 would change %2 and %3</source>
        <translation>Styles auf %1 würde %2 und %3 ändern</translation>
    </message>
    <message>
        <source>Midi&apos;s to %1 would change %2</source>
        <translation>Midis auf %1 würde %2 ändern</translation>
    </message>
    <message>
        <source>Equalizer would change %1</source>
        <translation>Equalizer würde %1 ändern</translation>
    </message>
    <message>
        <source>Relink styles of %1 to %2</source>
        <translation>Styles für %1 auf %2 umstellen</translation>
    </message>
    <message>
        <source>Relink midis of %1 to %2</source>
        <translation>Midis für %1 auf %2 umstellen</translation>
    </message>
    <message>
        <source>Give %1 the equalizer...</source>
        <translation>Equalizer für %1 setzen...</translation>
    </message>
    <message>
        <source>Give %1 the equalizer %2</source>
        <translation>Equalizer %2 für %1 setzen</translation>
    </message>
    <message>
        <source>Styles of %1 to %2</source>
        <translation>Styles für %1 auf %2</translation>
    </message>
    <message>
        <source>Midi&apos;s of %1 to %2</source>
        <translation>Midis für %1 auf %2</translation>
    </message>
    <message>
        <source>%1 would change %2</source>
        <translation>%1 würde %2 ändern</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
</context>
<context>
    <name>relinkor::Errors</name>
    <message>
        <source>No file name was given: name the UPS file to open.</source>
        <translation>Es wurde kein Dateiname angegeben: Nennen Sie die UPS-Datei, die geöffnet werden soll.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device or other special file).</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät oder eine andere besondere Datei).</translation>
    </message>
    <message>
        <source>Cannot open %1 for reading: %2.</source>
        <translation>%1 kann nicht zum Lesen geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 for writing: %2.</source>
        <translation>%1 kann nicht zum Schreiben geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 against other programs: %2.</source>
        <translation>%1 kann nicht gegen andere Programme gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 MiB that this program edits, backs up or restores (a Zarnu UPS file holds less than 100 KB).</source>
        <translation>%1 enthält %2 Bytes, mehr als die %3 MiB, die dieses Programm bearbeitet, sichert oder wiederherstellt (eine Zarnu-UPS-Datei enthält weniger als 100 KB).</translation>
    </message>
    <message>
        <source>This is not a Zarnu UPS-file!</source>
        <translation>Dies ist keine Zarnu-UPS-Datei!</translation>
    </message>
    <message>
        <source>%1 is no longer a Zarnu UPS-file.</source>
        <translation>%1 ist keine Zarnu-UPS-Datei mehr.</translation>
    </message>
    <message>
        <source>%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3.</source>
        <translation>%1 ist eine unvollständige UPS-Datei: Sie enthält %2 Bytes, eine vollständige mindestens %3.</translation>
    </message>
    <message>
        <source>%1 is being changed by another program.</source>
        <translation>%1 wird gerade von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 was cut short while it was being changed: it holds %2 bytes now, %3 before.</source>
        <translation>%1 wurde während der Änderung gekürzt: Sie enthält jetzt %2 Bytes, vorher %3.</translation>
    </message>
    <message>
        <source>%1 was replaced while it was being changed: the changes went to the old file.</source>
        <translation>%1 wurde während der Änderung ersetzt: Die Änderungen gingen in die alte Datei.</translation>
    </message>
    <message>
        <source>%1 was removed while it was being changed: the changes went to the removed file.</source>
        <translation>%1 wurde während der Änderung gelöscht: Die Änderungen gingen in die gelöschte Datei.</translation>
    </message>
    <message>
        <source>%1 changed its length while it was being changed: another program wrote to it.</source>
        <translation>%1 hat während der Änderung ihre Länge geändert: Ein anderes Programm hat hineingeschrieben.</translation>
    </message>
    <message>
        <source>%1 has changed since the files were compared: compare them again before taking anything over.</source>
        <translation>%1 hat sich seit dem Vergleich geändert: Vergleichen Sie die Dateien erneut, bevor Sie etwas übernehmen.</translation>
    </message>
    <message>
        <source>The two files are the same file.</source>
        <translation>Die beiden Dateien sind dieselbe Datei.</translation>
    </message>
    <message>
        <source>No memory matches: nothing was written.</source>
        <translation>Kein Speicher passt: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>no such memory &quot;%1&quot;: a memory is a bank A, B or C and two digits 1 to 8, as in A11</source>
        <translation>Speicher &quot;%1&quot; gibt es nicht: Ein Speicher ist eine Bank A, B oder C und zwei Ziffern von 1 bis 8, wie A11</translation>
    </message>
    <message>
        <source>no such memory &quot;%1&quot;: the banks are A, B and C</source>
        <translation>Speicher &quot;%1&quot; gibt es nicht: Die Bänke sind A, B und C</translation>
    </message>
    <message>
        <source>no such memory &quot;%1&quot;: groups run 1 to 8</source>
        <translation>Speicher &quot;%1&quot; gibt es nicht: Die Gruppen gehen von 1 bis 8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no memory and no range: a range is two memories joined by a hyphen, as in A11-A28</source>
        <translation>&quot;%1&quot; ist weder ein Speicher noch ein Bereich: Ein Bereich sind zwei Speicher mit Bindestrich dazwischen, wie A11-A28</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; runs backwards: give its first memory first, %2</source>
        <translation>Der Bereich &quot;%1&quot; läuft rückwärts: Nennen Sie seinen ersten Speicher zuerst, %2</translation>
    </message>
    <message>
        <source>an empty part in the memories &quot;%1&quot;: name a memory or a range such as A11-A28 between the commas</source>
        <translation>Ein leerer Teil in den Speichern &quot;%1&quot;: Nennen Sie zwischen den Kommas einen Speicher oder einen Bereich wie A11-A28</translation>
    </message>
    <message>
        <source>There is no folder for backups: neither XDG_DATA_HOME nor HOME names one.</source>
        <translation>Es gibt keinen Ordner für Sicherungen: Weder XDG_DATA_HOME noch HOME nennt einen.</translation>
    </message>
    <message>
        <source>Cannot save a backup of %1 in %2: %3.</source>
        <translation>Eine Sicherung von %1 kann nicht in %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Cannot read the backups of %1 in %2: %3.</source>
        <translation>Die Sicherungen von %1 in %2 können nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>%1 is not a Zarnu UPS-file, so it cannot be restored.</source>
        <translation>%1 ist keine Zarnu-UPS-Datei und kann daher nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1 is an incomplete UPS file: it holds %2 bytes, a complete one at least %3, so it cannot be restored.</source>
        <translation>%1 ist eine unvollständige UPS-Datei: Sie enthält %2 Bytes, eine vollständige mindestens %3, daher kann sie nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes and the backup %3 %4: restoring it would change the file&apos;s length.</source>
        <translation>%1 enthält %2 Bytes und die Sicherung %3 %4: Die Wiederherstellung würde die Länge der Datei ändern.</translation>
    </message>
    <message>
        <source>%1 has no backups in %2: there is nothing to restore.</source>
        <translation>%1 hat keine Sicherungen in %2: Es gibt nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2 no longer holds what this program wrote there, so the change cannot be undone.</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2 enthält nicht mehr, was dieses Programm dort geschrieben hat, daher kann die Änderung nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2 no longer holds what this program left there, so the change cannot be redone.</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2 enthält nicht mehr, was dieses Programm dort hinterlassen hat, daher kann die Änderung nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>%1 is no longer the file this change was made to (it was replaced or changed elsewhere): nothing was written. File &gt; Restore from backup... lists its copies.</source>
        <translation>%1 ist nicht mehr die Datei, an der diese Änderung gemacht wurde (sie wurde ersetzt oder anderswo geändert): Es wurde nichts geschrieben. Datei &gt; Aus Sicherung wiederherstellen... listet ihre Kopien.</translation>
    </message>
    <message>
        <source>%1 now holds other memories than this backup was taken from (another disk of the same name, or a change made elsewhere); restoring replaces all of them.</source>
        <translation>%1 enthält jetzt andere Speicher als die, von denen diese Sicherung stammt (eine Datei gleichen Namens auf einem anderen Datenträger oder eine Änderung anderswo); die Wiederherstellung ersetzt sie alle.</translation>
    </message>
    <message>
        <source>%1 is a whole UPS file: it is restored in place, not rescued.</source>
        <translation>%1 ist eine vollständige UPS-Datei: Sie wird an Ort und Stelle wiederhergestellt, nicht gerettet.</translation>
    </message>
    <message>
        <source>The folder %1 of %2 does not exist: is the disk inserted?</source>
        <translation>Der Ordner %1 von %2 existiert nicht: Ist der Datenträger eingelegt?</translation>
    </message>
    <message>
        <source>The folder %1 of %2 is empty: is the disk inserted and mounted there? --force restores into the empty folder all the same.</source>
        <translation>Der Ordner %1 von %2 ist leer: Ist der Datenträger eingelegt und dort eingehängt? --force stellt trotzdem in den leeren Ordner wieder her.</translation>
    </message>
    <message>
        <source>%1 has no backup that is a whole UPS file in %2: there is nothing to restore.</source>
        <translation>%1 hat in %2 keine Sicherung, die eine vollständige UPS-Datei ist: Es gibt nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>The backups of %1 belong to more than one file (another disk of the same name?); nothing was written. Choose one with --from:%2</source>
        <translation>Die Sicherungen von %1 gehören zu mehr als einer Datei (eine Datei gleichen Namens auf einem anderen Datenträger?); es wurde nichts geschrieben. Wählen Sie eine mit --from:%2</translation>
    </message>
    <message>
        <source>The change of %1 was interrupted before it wrote: the program was asked to stop.</source>
        <translation>Die Änderung von %1 wurde vor dem Schreiben abgebrochen: Das Programm sollte sich beenden.</translation>
    </message>
    <message>
        <source>No file name was given for the spreadsheet.</source>
        <translation>Für die Tabelle wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 is the UPS file itself; give the spreadsheet another name.</source>
        <translation>%1 ist die UPS-Datei selbst; geben Sie der Tabelle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a UPS file; give the spreadsheet another name.</source>
        <translation>%1 ist eine UPS-Datei; geben Sie der Tabelle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The export writes an .xlsx workbook, not a &quot;%1&quot; file</source>
        <translation>Der Export schreibt eine .xlsx-Arbeitsmappe, keine &quot;%1&quot;-Datei</translation>
    </message>
    <message>
        <source>%1 is the UPS file itself; give the PDF another name.</source>
        <translation>%1 ist die UPS-Datei selbst; geben Sie dem PDF einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a UPS file; give the PDF another name.</source>
        <translation>%1 ist eine UPS-Datei; geben Sie dem PDF einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is the UPS file itself; nothing is copied over it.</source>
        <translation>%1 ist die UPS-Datei selbst; nichts wird darüber kopiert.</translation>
    </message>
    <message>
        <source>%1 is a UPS file; nothing is copied over it.</source>
        <translation>%1 ist eine UPS-Datei; nichts wird darüber kopiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not TARGET=DIR, such as Floppy=/mnt/floppy.</source>
        <translation>&quot;%1&quot; hat nicht die Form ZIEL=ORDNER, wie Floppy=/mnt/floppy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the drives; use %2.</source>
        <translation>&quot;%1&quot; ist keines der Laufwerke; verwenden Sie %2.</translation>
    </message>
    <message>
        <source>No folder is given after &quot;%1=&quot;.</source>
        <translation>Nach &quot;%1=&quot; ist kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>There is no folder for the drive folders&apos; list: neither XDG_CONFIG_HOME nor HOME names one.</source>
        <translation>Es gibt keinen Ordner für die Liste der Laufwerksordner: Weder XDG_CONFIG_HOME noch HOME nennt einen.</translation>
    </message>
    <message>
        <source>Cannot read the drive folders&apos; list %1: %2.</source>
        <translation>Die Liste der Laufwerksordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save the drive folders&apos; list %1: %2.</source>
        <translation>Die Liste der Laufwerksordner %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds a line break and cannot be kept in the drive folders&apos; list.</source>
        <translation>Der Ordner &quot;%1&quot; enthält einen Zeilenumbruch und kann nicht in der Liste der Laufwerksordner stehen.</translation>
    </message>
    <message>
        <source>Cannot copy into %1: %2. Nothing was copied.</source>
        <translation>In %1 kann nicht kopiert werden: %2. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Cannot look up %1: %2.</source>
        <translation>%1 kann nicht nachgeschlagen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot compare %1 with %2: %3.</source>
        <translation>%1 kann nicht mit %2 verglichen werden: %3.</translation>
    </message>
    <message>
        <source>Cannot find the free space of %1: %2.</source>
        <translation>Der freie Platz von %1 kann nicht ermittelt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3.</translation>
    </message>
    <message>
        <source>The files do not fit in %1, so nothing was copied. %2</source>
        <translation>Die Dateien passen nicht in %1, daher wurde nichts kopiert. %2</translation>
    </message>
    <message>
        <source>No drive folder is given for %1, so it cannot be said which of its files are missing.</source>
        <translation>Für %1 ist kein Laufwerksordner angegeben, daher lässt sich nicht sagen, welche seiner Dateien fehlen.</translation>
    </message>
    <message>
        <source>The %1 folders hold no file at all: is the disk inserted? It cannot be said which of its files are missing.</source>
        <translation>Die Ordner von %1 enthalten gar keine Datei: Ist der Datenträger eingelegt? Es lässt sich nicht sagen, welche ihrer Dateien fehlen.</translation>
    </message>
    <message>
        <source>The %1 folders cannot be read (%2), so it cannot be said which of its files are missing.</source>
        <translation>Die Ordner von %1 können nicht gelesen werden (%2), daher lässt sich nicht sagen, welche seiner Dateien fehlen.</translation>
    </message>
    <message>
        <source>The drive folders&apos; list %1 holds %2 bytes, more than the %3 MiB such a list may hold.</source>
        <translation>Die Liste der Laufwerksordner %1 umfasst %2 Bytes, mehr als die %3 MiB, die eine solche Liste umfassen darf.</translation>
    </message>
    <message>
        <source>%1, line %2: the line holds %3 bytes, more than the %4 KiB a line of the drive folders&apos; list may hold.</source>
        <translation>%1, Zeile %2: Die Zeile umfasst %3 Bytes, mehr als die %4 KiB, die eine Zeile der Liste der Laufwerksordner umfassen darf.</translation>
    </message>
    <message>
        <source>The drive folders&apos; list %1 is a folder, not a file.</source>
        <translation>Die Liste der Laufwerksordner %1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The drive folders&apos; list %1 is not a regular file (a pipe, a device or other special file).</source>
        <translation>Die Liste der Laufwerksordner %1 ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder eine andere besondere Datei).</translation>
    </message>
    <message>
        <source>%1 holds a change that was interrupted at %2; its copy from before is %3.</source>
        <translation>%1 enthält eine Änderung, die um %2 unterbrochen wurde; seine Kopie von davor ist %3.</translation>
    </message>
    <message>
        <source>The copies in %1 are not safe yet: they are in place, but the folder could not be flushed to the device: %2. Eject the disk before taking it out.</source>
        <translation>Die Kopien in %1 sind noch nicht sicher: Sie liegen an ihrem Platz, aber der Ordner konnte nicht auf das Gerät geschrieben werden: %2. Werfen Sie den Datenträger aus, bevor Sie ihn herausnehmen.</translation>
    </message>
    <message>
        <source>There is no folder for the library: neither XDG_DATA_HOME nor HOME names one.</source>
        <translation>Es gibt keinen Ordner für die Bibliothek: weder XDG_DATA_HOME noch HOME nennt einen.</translation>
    </message>
    <message>
        <source>The library %1 cannot be used: %2.</source>
        <translation>Die Bibliothek %1 kann nicht benutzt werden: %2.</translation>
    </message>
    <message>
        <source>The library %1 was written by a newer version of the program (its schema is number %2, this version knows up to %3); it is left as it is.</source>
        <translation>Die Bibliothek %1 wurde von einer neueren Version des Programms geschrieben (ihr Schema hat die Nummer %2, diese Version kennt bis %3); sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The query&apos;s word %1 cannot be read: %2.</source>
        <translation>Das Wort %1 der Abfrage ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>The library does not know %1: add its folder and scan it first.</source>
        <translation>Die Bibliothek kennt %1 nicht: fügen Sie zuerst den Ordner der Datei hinzu und durchsuchen Sie ihn.</translation>
    </message>
    <message>
        <source>The library %1 failed its check (%3); it was moved aside to %2 and is built again by this scan.</source>
        <translation>Die Bibliothek %1 hat ihre Prüfung nicht bestanden (%3); sie wurde nach %2 beiseitegelegt und wird von diesem Durchsuchen neu aufgebaut.</translation>
    </message>
    <message>
        <source>The library %1 failed its check (%3); it was moved aside to %2 and is built again by the next scan.</source>
        <translation>Die Bibliothek %1 hat ihre Prüfung nicht bestanden (%3); sie wurde nach %2 beiseitegelegt und wird beim nächsten Durchsuchen neu aufgebaut.</translation>
    </message>
    <message>
        <source>Cannot take the scan&apos;s lock %1: %2.</source>
        <translation>Die Sperre des Durchsuchens %1 kann nicht genommen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a folder, so it cannot be added to the library.</source>
        <translation>%1 ist kein Ordner und kann daher nicht zur Bibliothek hinzugefügt werden.</translation>
    </message>
    <message>
        <source>There is no folder for the names of the disks: neither XDG_CONFIG_HOME nor HOME names one.</source>
        <translation>Es gibt keinen Ordner für die Namen der Datenträger: weder XDG_CONFIG_HOME noch HOME nennt einen.</translation>
    </message>
    <message>
        <source>Cannot read the names of the disks %1: %2.</source>
        <translation>Die Namen der Datenträger %1 können nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save the names of the disks %1: %2.</source>
        <translation>Die Namen der Datenträger %1 können nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1, line %2: the line is not ID=NAME (a disk&apos;s id, such as uuid:4A1B-22C0, then &apos;=&apos; and a name).</source>
        <translation>%1, Zeile %2: Die Zeile ist nicht ID=NAME (die Kennung eines Datenträgers, etwa uuid:4A1B-22C0, dann „=“ und ein Name).</translation>
    </message>
    <message>
        <source>The name of the disk %1 holds a line break and cannot be kept.</source>
        <translation>Der Name des Datenträgers %1 enthält einen Zeilenumbruch und kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file may be partly changed; check it against your copy.</source>
        <translation>Die Datei ist vielleicht zum Teil geändert; bitte mit Ihrer Kopie vergleichen.</translation>
    </message>
    <message>
        <source>The file may be partly changed. A copy of it as it was is saved at %1; &apos;relinkor-cli restore %2&apos; (or File &gt; Restore from backup...) brings it back.</source>
        <translation>Die Datei ist vielleicht zum Teil geändert. Eine Kopie davon, wie sie war, liegt unter %1; &apos;relinkor-cli restore %2&apos; (oder Datei &gt; Aus Sicherung wiederherstellen...) holt sie zurück.</translation>
    </message>
</context>
<context>
    <name>relinkor::Fields</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>?(byte %1)</source>
        <translation>?(Byte %1)</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>das Feld %1 von %2</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>L-Freq</source>
        <translation>L-Freq</translation>
    </message>
    <message>
        <source>L-Gain</source>
        <translation>L-Gain</translation>
    </message>
    <message>
        <source>H-Freq</source>
        <translation>H-Freq</translation>
    </message>
    <message>
        <source>H-Gain</source>
        <translation>H-Gain</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>style name</source>
        <translation>Style-Name</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>performance name</source>
        <translation>Performance-Name</translation>
    </message>
    <message>
        <source>Midi link</source>
        <translation>Midi-Link</translation>
    </message>
    <message>
        <source>midi link</source>
        <translation>Midi-Link</translation>
    </message>
    <message>
        <source>Style link</source>
        <translation>Style-Link</translation>
    </message>
    <message>
        <source>style link</source>
        <translation>Style-Link</translation>
    </message>
    <message>
        <source>Midi song</source>
        <translation>Midi-Song</translation>
    </message>
    <message>
        <source>song name</source>
        <translation>Song-Name</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::FileChecks</name>
    <message>
        <source>Style file</source>
        <translation>Style-Datei</translation>
    </message>
    <message>
        <source>Song file</source>
        <translation>Song-Datei</translation>
    </message>
    <message>
        <source>; 1 of their style files is not in the %1 folders (%2)</source>
        <translation>; 1 ihrer Style-Dateien ist nicht in den Ordnern von %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>; %n of their style files are not in the %1 folders (%2)</source>
        <translation>
            <numerusform>; %n ihrer Style-Dateien ist nicht in den Ordnern von %1 (%2)</numerusform>
            <numerusform>; %n ihrer Style-Dateien sind nicht in den Ordnern von %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; 1 of their song files is not in the %1 folders (%2)</source>
        <translation>; 1 ihrer Song-Dateien ist nicht in den Ordnern von %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>; %n of their song files are not in the %1 folders (%2)</source>
        <translation>
            <numerusform>; %n ihrer Song-Dateien ist nicht in den Ordnern von %1 (%2)</numerusform>
            <numerusform>; %n ihrer Song-Dateien sind nicht in den Ordnern von %1 (%2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>relinkor::ui::HelpWindow</name>
    <message>
        <source>Zarnu Relinkor program.</source>
        <translation>Das Programm Zarnu Relinkor.</translation>
    </message>
    <message>
        <source>Why this program? When the internal ZIP drive of your Zarnu fails in the middle of a performance, a backup of your Styles on another external SCSI ZIP drive, or on floppy disks, can take its place. That only works if every Performance Memory that uses an external Style points to that other drive. Zarnu Relinkor changes the SCSI address of all the external Styles used in the 192 Performance Memories in one go, so you do not have to edit the memories one by one on the instrument.</source>
        <translation>Wozu dieses Programm? Fällt das interne ZIP-Laufwerk Ihres Zarnu mitten im Auftritt aus, kann eine Sicherung Ihrer Styles auf einem anderen externen SCSI-ZIP-Laufwerk oder auf Disketten einspringen. Das geht nur, wenn jeder Performance-Speicher, der einen externen Style nutzt, auf dieses andere Laufwerk zeigt. Zarnu Relinkor ändert die SCSI-Adresse aller externen Styles der 192 Performance-Speicher in einem Zug, so dass Sie die Speicher nicht einzeln am Instrument bearbeiten müssen.</translation>
    </message>
    <message>
        <source>The program always works on all 192 Performance Memories at once. Of these it changes only the memories that use an external Style; a memory that uses an internal Style is left as it is. The changes are written straight into the UPS file. Before every change the program saves a copy of the whole file, as it was, in the folder relinkor/backups of your data folder: ~/.local/share/relinkor/backups, or $XDG_DATA_HOME/relinkor/backups when XDG_DATA_HOME is set. It keeps the %1 newest copies of each file, and File, Restore from backup... writes one of them back. When no copy can be saved, the program asks before it changes the file without one.</source>
        <translation>Das Programm bearbeitet immer alle 192 Performance-Speicher auf einmal. Davon ändert es nur die Speicher, die einen externen Style nutzen; ein Speicher mit internem Style bleibt, wie er ist. Die Änderungen werden direkt in die UPS-Datei geschrieben. Vor jeder Änderung legt das Programm eine Kopie der ganzen Datei, wie sie war, im Ordner relinkor/backups Ihres Datenordners ab: ~/.local/share/relinkor/backups, oder $XDG_DATA_HOME/relinkor/backups, wenn XDG_DATA_HOME gesetzt ist. Es behält die %1 neuesten Kopien jeder Datei, und Datei, Aus Sicherung wiederherstellen... schreibt eine davon zurück. Lässt sich keine Kopie anlegen, fragt das Programm, bevor es die Datei ohne Kopie ändert.</translation>
    </message>
    <message>
        <source>The two main functions: (1) Change the SCSI ID of the 111 Disk Link Styles and of all the external Styles used in the 192 Performance Memories to another SCSI address, or to the floppy drive. The SCSI address can be any of the IDs 0 to 4 and 6, or the internal ZIP drive at ID 5. (2) Change the SCSI ID of the Disk Link Midi songs stored in the Performance Memories in the same way, so that the songs are loaded from the backup drive as well.</source>
        <translation>Die zwei Hauptfunktionen: (1) Die SCSI-ID der 111 Disk-Link-Styles und aller externen Styles der 192 Performance-Speicher auf eine andere SCSI-Adresse oder auf das Diskettenlaufwerk ändern. Die SCSI-Adresse kann eine der IDs 0 bis 4 und 6 sein oder das interne ZIP-Laufwerk mit ID 5. (2) Die SCSI-ID der in den Performance-Speichern abgelegten Disk-Link-Midi-Songs ebenso ändern, so dass auch die Songs vom Ersatzlaufwerk geladen werden.</translation>
    </message>
    <message>
        <source>Three more functions: (3) Copy the external Styles used in the 192 Performance Memories and/or the 111 Disk Link Styles from one folder to another: a quick way to back up on floppy just the Styles that the UPS file names. Copying is available only while the Style addresses are set to the floppy drive, and it copies the .stl files of the Styles themselves. (4) Extract to an Excel spreadsheet, for each of the 192 Performance Memories, its Performance Group, Performance Name, Style Name, Tempo, Style SCSI address, Midi Song Name and Midi SCSI address, one row a memory, so that you can print a list of your memories or check where they load from. (5) Give all 192 Performance Memories the same Equalizer settings: the low and high frequencies and their gains.</source>
        <translation>Drei weitere Funktionen: (3) Die externen Styles der 192 Performance-Speicher und/oder die 111 Disk-Link-Styles von einem Ordner in einen anderen kopieren: ein schneller Weg, genau die Styles, die die UPS-Datei nennt, auf Diskette zu sichern. Das Kopieren ist nur möglich, solange die Style-Adressen auf das Diskettenlaufwerk zeigen, und es kopiert die .stl-Dateien der Styles selbst. (4) Für jeden der 192 Performance-Speicher seine Performance-Gruppe, seinen Performance-Namen, Style-Namen, sein Tempo, die SCSI-Adresse des Styles, den Namen des Midi-Songs und dessen SCSI-Adresse in eine Excel-Tabelle exportieren, eine Zeile je Speicher, damit Sie eine Liste Ihrer Speicher drucken oder prüfen können, woher sie laden. (5) Allen 192 Performance-Speichern dieselben Equalizer-Einstellungen geben: die tiefe und die hohe Frequenz und ihre Verstärkung.</translation>
    </message>
    <message>
        <source>With a backup drive and a second copy of your UPS file, changed by this program to point at that drive, you can always swap to the other ZIP drive or to your floppy disks during a performance, and the show goes on. Keep the changed copy of the UPS file with the backup, and try the swap once at home before you need it on stage.</source>
        <translation>Mit einem Ersatzlaufwerk und einer zweiten Kopie Ihrer UPS-Datei, die dieses Programm auf dieses Laufwerk umgestellt hat, können Sie während eines Auftritts jederzeit auf das andere ZIP-Laufwerk oder auf Ihre Disketten wechseln, und die Show geht weiter. Bewahren Sie die geänderte Kopie der UPS-Datei bei der Sicherung auf, und proben Sie den Wechsel einmal zu Hause, bevor Sie ihn auf der Bühne brauchen.</translation>
    </message>
    <message>
        <source>Have a great gig, and may your drives never let you down!</source>
        <translation>Viel Erfolg beim Auftritt, und mögen Ihre Laufwerke Sie nie im Stich lassen!</translation>
    </message>
    <message>
        <source>Undo and Redo: Edit, Undo (Ctrl+Z) takes back the last change made to the open file, be it Styles, Midi&apos;s, Equalizer or a restore, and writes back exactly the bytes it replaced; Edit, Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. The program says what it took back. It refuses when another program has changed those bytes since. The list of changes ends when the file is closed or another file opened.</source>
        <translation>Rückgängig und Wiederholen: Bearbeiten, Rückgängig (Strg+Z) nimmt die letzte Änderung der geöffneten Datei zurück, ob Styles, Midis, Equalizer oder eine Wiederherstellung, und schreibt genau die Bytes zurück, die sie ersetzt hat; Bearbeiten, Wiederholen (Strg+Umschalt+Z oder Strg+Y) führt sie erneut aus. Das Programm sagt, was es zurückgenommen hat. Es lehnt ab, wenn ein anderes Programm diese Bytes seither geändert hat. Die Liste der Änderungen endet, wenn die Datei geschlossen oder eine andere geöffnet wird.</translation>
    </message>
    <message>
        <source>Restore from backup: before every change the program keeps a copy of the whole file in your data folder. File, Restore from backup... lists the copies of the open file, newest first, with where their Styles and Midi&apos;s were linked, and writes the one you choose back into the file. The file as it is then is kept as a copy first, so a restore can be undone or restored in turn.</source>
        <translation>Aus Sicherung wiederherstellen: Vor jeder Änderung bewahrt das Programm eine Kopie der ganzen Datei in Ihrem Datenordner auf. Datei, Aus Sicherung wiederherstellen... listet die Kopien der geöffneten Datei auf, die neueste zuerst, mit dem Ziel ihrer Style- und Midi-Links, und schreibt die gewählte zurück in die Datei. Die Datei, wie sie dann ist, wird vorher als Kopie aufbewahrt, so dass sich auch eine Wiederherstellung zurücknehmen oder wiederherstellen lässt.</translation>
    </message>
    <message>
        <source>The Performance Memories window (View, Performance Memories..., Ctrl+M) shows the 192 memories and the 111 Disk Link Styles as the file holds them. Sort by any column, filter by any text (letter case and accents do not matter), or show only the memories that make a summary read &quot;Mixed ID&apos;s&quot;. Choose a Preview to see which cells Styles, Midi&apos;s or Equalizer would change with the choices made in the main window: they are tinted and bold. Ctrl+C copies the selected rows for a spreadsheet or a mail; Escape closes the window.</source>
        <translation>Das Fenster Performance-Speicher (Ansicht, Performance-Speicher..., Strg+M) zeigt die 192 Speicher und die 111 Disk-Link-Styles so, wie die Datei sie enthält. Sortieren Sie nach jeder Spalte, filtern Sie nach beliebigem Text (Groß- und Kleinschreibung und Akzente spielen keine Rolle), oder zeigen Sie nur die Speicher, deretwegen eine Übersicht &quot;gemischte IDs&quot; meldet. Wählen Sie eine Vorschau, um zu sehen, welche Zellen Styles, Midis oder Equalizer mit den Einstellungen im Hauptfenster ändern würden: Sie sind getönt und fett. Strg+C kopiert die gewählten Zeilen für eine Tabelle oder eine Mail; Escape schließt das Fenster.</translation>
    </message>
    <message>
        <source>RLK Help</source>
        <translation>RLK-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Compare: File, Compare with... (another UPS file) or Compare with backup... (one of the copies above) shows the memories and Disk Link Styles in which the two files differ, each field as &quot;A → B&quot;, and counts every other byte that differs. Select memories to take over the other file&apos;s style links, midi links or equalizer; the program asks first, asks again where the two name different styles or songs, and Undo takes it back. Names and tempos are compared but never taken over.</source>
        <translation>Vergleichen: Datei, Vergleichen mit... (eine andere UPS-Datei) oder Mit Sicherung vergleichen... (eine der Kopien oben) zeigt die Speicher und Disk-Link-Styles, in denen sich die beiden Dateien unterscheiden, jedes Feld als &quot;A → B&quot;, und zählt jedes andere Byte, das sich unterscheidet. Wählen Sie Speicher, um die Style-Links, Midi-Links oder den Equalizer der anderen Datei zu übernehmen; das Programm fragt vorher, fragt erneut, wo die beiden verschiedene Styles oder Songs nennen, und Rückgängig nimmt es zurück. Namen und Tempi werden verglichen, aber nie übernommen.</translation>
    </message>
    <message>
        <source>To change only some memories, select their rows in the Performance Memories window: click, Shift+click, Ctrl+click, Ctrl+A for every row the filter shows, or Select memories linked to... for those on one drive. Then Relink styles of the selected memories, Relink midis, or Give them the equalizer, with the drive and the equalizer chosen in the main window; the buttons say which. The program shows every memory it would change and asks first, and Undo takes the whole change back in one step. Changing the filter deselects the rows it hides. Internal Styles, Midi&apos;s on ID0 and memories without a song stay as they are, and the Disk Link Styles are left alone.</source>
        <translation>Um nur einige Speicher zu ändern, wählen Sie ihre Zeilen im Fenster Performance-Speicher: Klick, Umschalt+Klick, Strg+Klick, Strg+A für jede Zeile, die der Filter zeigt, oder Speicher wählen mit Link auf... für die eines Laufwerks. Drücken Sie dann &quot;Styles für die gewählten Speicher umstellen&quot;, &quot;Midis umstellen&quot; oder &quot;Equalizer setzen&quot;: Sie nehmen das Laufwerk und den Equalizer, die im Hauptfenster gewählt sind, und ihre Aufschrift sagt, welche. Das Programm zeigt jeden Speicher, den es ändern würde, und fragt vorher, und Rückgängig nimmt die ganze Änderung in einem Schritt zurück. Ändern des Filters hebt die Auswahl der Zeilen auf, die er verbirgt. Interne Styles, Midis auf ID0 und Speicher ohne Song bleiben, wie sie sind, und die Disk-Link-Styles bleiben unberührt.</translation>
    </message>
    <message>
        <source>View, Drive Check... tells before the gig whether every memory will find its files on the drive it points at. Give each drive its folders (Add folder...): the mounted ZIP disk, a floppy, a copy of a SCSI disk. The window lists the Styles, Disk Link Styles and songs that are not there, and the unused style files, and checks again when a disk is inserted. Copy what Floppy (FDD) lacks... copies the missing files from the other folders, only when they all fit, and then offers the relink. With folders for the chosen drive, the Styles and Midi&apos;s buttons ask first when files would be missing there.</source>
        <translation>Ansicht, Laufwerksprüfung... sagt vor dem Auftritt, ob jeder Speicher seine Dateien auf dem Laufwerk findet, auf das er zeigt. Geben Sie jedem Laufwerk seine Ordner (Ordner hinzufügen...): den eingehängten ZIP-Datenträger, eine Diskette, die Kopie eines SCSI-Datenträgers. Das Fenster listet die Styles, Disk-Link-Styles und Songs, die dort fehlen, und die unbenutzten Style-Dateien, und prüft erneut, wenn ein Datenträger eingelegt wird. Kopieren, was Floppy (FDD) fehlt... kopiert die fehlenden Dateien aus den anderen Ordnern, nur wenn sie alle passen, und bietet dann das Umstellen an. Mit Ordnern für das gewählte Laufwerk fragen die Schaltflächen Styles und Midis vorher, wenn dort Dateien fehlen würden.</translation>
    </message>
</context>
<context>
    <name>relinkor::Links</name>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Mixed ID&apos;s</source>
        <translation>gemischte IDs</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>%n links to %1</source>
        <translation>
            <numerusform>%n Link auf %1</numerusform>
            <numerusform>%n Links auf %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Style copying needs every external style on %1; now: %2</source>
        <translation>Styles kopieren geht nur, wenn jeder externe Style auf %1 liegt; jetzt: %2</translation>
    </message>
    <message>
        <source>%1 (no song)</source>
        <translation>%1 (kein Song)</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::LibraryWindow</name>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>online</source>
        <translation>angeschlossen</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>nicht angeschlossen</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a UPS file</source>
        <translation>keine UPS-Datei</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>not scanned yet</source>
        <translation>noch nicht eingelesen</translation>
    </message>
    <message>
        <source>1 UPS file</source>
        <translation>1 UPS-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%Ln UPS files</source>
        <translation>
            <numerusform>%Ln UPS-Datei</numerusform>
            <numerusform>%Ln UPS-Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>1 on a disk not plugged in</source>
        <translation>1 auf einem nicht angeschlossenen Datenträger</translation>
    </message>
    <message numerus="yes">
        <source>%Ln on disks not plugged in</source>
        <translation>
            <numerusform>%Ln auf nicht angeschlossenen Datenträgern</numerusform>
            <numerusform>%Ln auf nicht angeschlossenen Datenträgern</numerusform>
        </translation>
    </message>
    <message>
        <source>scanned %1</source>
        <translation>eingelesen %1</translation>
    </message>
    <message>
        <source>never scanned</source>
        <translation>nie eingelesen</translation>
    </message>
    <message>
        <source>never seen</source>
        <translation>nie gesehen</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>zuletzt gesehen %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>1 gig</source>
        <translation>1 Gig</translation>
    </message>
    <message numerus="yes">
        <source>%n gigs</source>
        <translation>
            <numerusform>%n Gig</numerusform>
            <numerusform>%n Gigs</numerusform>
        </translation>
    </message>
    <message>
        <source>the same bytes</source>
        <translation>dieselben Bytes</translation>
    </message>
    <message>
        <source>style links</source>
        <translation>Style-Links</translation>
    </message>
    <message>
        <source>midi links</source>
        <translation>Midi-Links</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Disk Link Styles</source>
        <translation>Disk Link Styles</translation>
    </message>
    <message>
        <source>other bytes</source>
        <translation>andere Bytes</translation>
    </message>
    <message>
        <source>the same memories; differ: %1</source>
        <translation>dieselben Speicher; verschieden: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Midi&apos;s</source>
        <translation>Midis</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Genutzt von</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>What differs</source>
        <translation>Was sich unterscheidet</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Lacking</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>lacks 1 file</source>
        <translation>1 Datei fehlt</translation>
    </message>
    <message numerus="yes">
        <source>lacks %n files</source>
        <translation>
            <numerusform>%n Datei fehlt</numerusform>
            <numerusform>%n Dateien fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (drive %2)</source>
        <translation>%1 (Laufwerk %2)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Library status</source>
        <translation>Zustand der Bibliothek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Disks and folders:</source>
        <translation>&amp;Datenträger und Ordner:</translation>
    </message>
    <message>
        <source>Disks and folders</source>
        <translation>Datenträger und Ordner</translation>
    </message>
    <message>
        <source>Each disk with its folders, their state and last scan</source>
        <translation>Jeder Datenträger mit seinen Ordnern, ihrem Zustand und letzten Einlesen</translation>
    </message>
    <message>
        <source>Disk or folder</source>
        <translation>Datenträger oder Ordner</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Zuletzt eingelesen</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>Ordner &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add Dri&amp;ve Folder...</source>
        <translation>Laufwe&amp;rksordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>Durch&amp;suchen</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Fortschritt des Einlesens</translation>
    </message>
    <message>
        <source>Scan status</source>
        <translation>Stand des Einlesens</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows only the rows of every tab that meet this query, as library find reads it</source>
        <translation>Zeigt auf jedem Reiter nur die Zeilen, die diese Abfrage erfüllen, so wie library find sie liest</translation>
    </message>
    <message>
        <source>Filter message</source>
        <translation>Meldung des Filters</translation>
    </message>
    <message>
        <source>Gigs</source>
        <translation>Gigs</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Opens the first selected gig and compares it with the second</source>
        <translation>Öffnet den ersten gewählten Gig und vergleicht ihn mit dem zweiten</translation>
    </message>
    <message>
        <source>&amp;Gigs</source>
        <translation>&amp;Gigs</translation>
    </message>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>M&amp;emories</source>
        <translation>Sp&amp;eicher</translation>
    </message>
    <message>
        <source>&amp;Unused only</source>
        <translation>Nur &amp;ungenutzte</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>Da&amp;teien</translation>
    </message>
    <message>
        <source>C&amp;opies</source>
        <translation>K&amp;opien</translation>
    </message>
    <message>
        <source>&amp;Ready</source>
        <translation>&amp;Bereit</translation>
    </message>
    <message>
        <source>Cop&amp;y what %1 lacks...</source>
        <translation>Was %1 fehlt, &amp;kopieren...</translation>
    </message>
    <message>
        <source>the drive</source>
        <translation>dem Laufwerk</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Erneut einlesen</translation>
    </message>
    <message>
        <source>&amp;Name this disk...</source>
        <translation>Datenträger &amp;benennen...</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>Add a folder of UPS files</source>
        <translation>Einen Ordner mit UPS-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Which drive is this folder for?</source>
        <translation>Für welches Laufwerk ist dieser Ordner?</translation>
    </message>
    <message>
        <source>Add a drive folder of %1</source>
        <translation>Einen Laufwerksordner von %1 hinzufügen</translation>
    </message>
    <message>
        <source>Forget %1 and everything known under it? Its files are not touched.</source>
        <translation>%1 und alles darunter Bekannte vergessen? Die Dateien selbst bleiben unberührt.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Name of this disk:</source>
        <translation>Name dieses Datenträgers:</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Wird eingelesen...</translation>
    </message>
    <message>
        <source>A scan is running; waiting for it to end...</source>
        <translation>Ein Einlesen läuft; es wird auf sein Ende gewartet...</translation>
    </message>
    <message>
        <source>%1 files, %2 read, on %3</source>
        <translation>%1 Dateien, %2 gelesen, auf %3</translation>
    </message>
    <message>
        <source>Cancelling the scan...</source>
        <translation>Das Einlesen wird abgebrochen...</translation>
    </message>
    <message>
        <source>The scan was cancelled.</source>
        <translation>Das Einlesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The scan is done.</source>
        <translation>Das Einlesen ist fertig.</translation>
    </message>
    <message>
        <source>The other scan has ended.</source>
        <translation>Das andere Einlesen ist beendet.</translation>
    </message>
    <message>
        <source>No longer waiting for the other scan.</source>
        <translation>Es wird nicht mehr auf das andere Einlesen gewartet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Gig</source>
        <translation>Gig</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::MainWindow</name>
    <message>
        <source>

File &gt; Restore from backup... writes that copy back.</source>
        <translation>

Datei &gt; Aus Sicherung wiederherstellen... schreibt diese Kopie zurück.</translation>
    </message>
    <message>
        <source>UPS-files (*.ups);;All files (*)</source>
        <translation>UPS-Dateien (*.ups);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was not found: there is no file %2. If it is on a disk that is not inserted, insert it and choose the file again.</source>
        <translation>%1 wurde nicht gefunden: Es gibt keine Datei %2. Liegt sie auf einem Datenträger, der nicht eingelegt ist, legen Sie ihn ein und wählen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>

%1 backups of it are kept in %2. Restore one?</source>
        <translation>

%1 Sicherungen davon liegen in %2. Eine wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>

Remove it from Open Recent?</source>
        <translation>

Aus &quot;Zuletzt geöffnet&quot; entfernen?</translation>
    </message>
    <message>
        <source>Chosen: %1; memory %2 holds %3</source>
        <translation>Gewählt: %1; Speicher %2 enthält %3</translation>
    </message>
    <message>
        <source>Please choose a setting in %1 first: the UPS file holds a value there that the list has no entry for. Nothing was written.</source>
        <translation>Bitte zuerst eine Einstellung in %1 wählen: Die UPS-Datei enthält dort einen Wert, für den die Liste keinen Eintrag hat. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>

Change the file without a backup?</source>
        <translation>

Die Datei ohne Sicherung ändern?</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>what it held before</source>
        <translation>ihren vorigen Inhalt</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>what the change wrote</source>
        <translation>den Inhalt der Änderung</translation>
    </message>
    <message>
        <source>There are no backups of %1 yet: the program saves one before each change of the file.</source>
        <translation>Von %1 gibt es noch keine Sicherung: Das Programm legt vor jeder Änderung der Datei eine an.</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>die Sicherung vom %1</translation>
    </message>
    <message>
        <source>what it held then</source>
        <translation>ihren damaligen Inhalt</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Microsoft Excel-file (*.xlsx)</source>
        <translation>Microsoft-Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>; give the file the extension .xlsx, or none to have it added.</source>
        <translation>; geben Sie der Datei die Endung .xlsx oder keine, damit sie ergänzt wird.</translation>
    </message>
    <message>
        <source>%1: %2. %3 holds again %4.</source>
        <translation>%1: %2. %3 hat wieder %4.</translation>
    </message>
    <message>
        <source>Zarnu Relinkor v1.5a</source>
        <translation>Zarnu Relinkor v1.5a</translation>
    </message>
    <message>
        <source>No UPS file opened</source>
        <translation>Keine UPS-Datei geöffnet</translation>
    </message>
    <message>
        <source>Res&amp;tore from backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Change without a backup</source>
        <translation>Ohne Sicherung ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>RLK &amp;Help</source>
        <translation>RLK-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About RLK...</source>
        <translation>Ü&amp;ber RLK...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Performance &amp;Memories...</source>
        <translation>Performance-&amp;Speicher...</translation>
    </message>
    <message>
        <source>Zarnu UPS file</source>
        <translation>Zarnu-UPS-Datei</translation>
    </message>
    <message>
        <source>External Links in UPS</source>
        <translation>Externe Links in UPS</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>%1 link summary</source>
        <translation>Link-Übersicht %1</translation>
    </message>
    <message>
        <source>Midi&apos;s</source>
        <translation>Midis</translation>
    </message>
    <message>
        <source>New Link ID for Styles/Midi&apos;s</source>
        <translation>Neue Link-ID für Styles/Midis</translation>
    </message>
    <message>
        <source>Style copying</source>
        <translation>Styles kopieren</translation>
    </message>
    <message>
        <source>Opens dialog box for copying Styles used in UPS file</source>
        <translation>Öffnet das Fenster zum Kopieren der Styles, die die UPS-Datei nutzt</translation>
    </message>
    <message>
        <source>Save data in Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Save UPS file data in an Excel file</source>
        <translation>Die Daten der UPS-Datei in eine Excel-Datei exportieren</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Save Links for Styles</source>
        <translation>Links der Styles speichern</translation>
    </message>
    <message>
        <source>Save Links for Midi&apos;s</source>
        <translation>Links der Midis speichern</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Save Equalizer settings</source>
        <translation>Equalizer-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Important: Please remember to make a copy of your UPS file before using this program.</source>
        <translation>Wichtig: Bitte vor dem Gebrauch dieses Programms eine Kopie der UPS-Datei anlegen.</translation>
    </message>
    <message>
        <source>Backups of %1 exist. Restore one?</source>
        <translation>Es gibt Sicherungen von %1. Eine wiederherstellen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been read again</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu eingelesen</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been read again; Undo and Redo no longer apply to it.</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu eingelesen; Rückgängig und Wiederholen gelten dafür nicht mehr.</translation>
    </message>
    <message>
        <source>%1 was removed or moved away; File &gt; Restore from backup... can bring it back</source>
        <translation>%1 wurde gelöscht oder verschoben; Datei &gt; Aus Sicherung wiederherstellen... kann die Datei zurückholen</translation>
    </message>
    <message>
        <source>The disk of %1 is no longer mounted; insert it and open the file again</source>
        <translation>Der Datenträger von %1 ist nicht mehr eingehängt; legen Sie ihn ein und öffnen Sie die Datei erneut</translation>
    </message>
    <message>
        <source>

Restore that copy now?</source>
        <translation>

Diese Kopie jetzt wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 holds again what it held before the failed change.</source>
        <translation>%1 hat wieder den Inhalt von vor der fehlgeschlagenen Änderung.</translation>
    </message>
    <message>
        <source>There are no backups of %1: there is nothing to restore.</source>
        <translation>Von %1 gibt es keine Sicherungen: Es gibt nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>The folder %1 of %2 is empty: is the disk inserted and mounted there?

Restore the file into the empty folder all the same?</source>
        <translation>Der Ordner %1 von %2 ist leer: Ist der Datenträger eingelegt und dort eingehängt?

Die Datei trotzdem in den leeren Ordner wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>&amp;Drive Check...</source>
        <translation>&amp;Laufwerksprüfung...</translation>
    </message>
    <message>
        <source>The name of %1 is not valid UTF-8, and the file dialog gives it only as text that names another file: nothing was opened. Open the file from the command line (relinkor FILE) or drop it on this window.</source>
        <translation>Der Name von %1 ist kein gültiges UTF-8, und der Dateidialog liefert ihn nur als Text, der eine andere Datei benennt: Es wurde nichts geöffnet. Öffnen Sie die Datei von der Kommandozeile (relinkor DATEI) oder ziehen Sie sie auf dieses Fenster.</translation>
    </message>
    <message>
        <source>Compare with backup</source>
        <translation>Mit Sicherung vergleichen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Compare with &amp;backup...</source>
        <translation>Mit &amp;Sicherung vergleichen...</translation>
    </message>
    <message>
        <source>Waiting for another program</source>
        <translation>Warten auf ein anderes Programm</translation>
    </message>
    <message>
        <source>Waiting for another program to finish changing %1...</source>
        <translation>Warten, bis ein anderes Programm %1 fertig geändert hat...</translation>
    </message>
    <message>
        <source>Choose the file to restore</source>
        <translation>Wiederherzustellende Datei wählen</translation>
    </message>
    <message>
        <source>Compare %1 with</source>
        <translation>%1 vergleichen mit</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Bibliothek...</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::MemoriesWindow</name>
    <message>
        <source>No UPS file opened</source>
        <translation>Keine UPS-Datei geöffnet</translation>
    </message>
    <message>
        <source>Text in any column</source>
        <translation>Text in einer beliebigen Spalte</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Performance Memories</source>
        <translation>Performance-Speicher</translation>
    </message>
    <message>
        <source>Memories</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Disk Link Styles</source>
        <translation>Disk-Link-Styles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sample of the tint</source>
        <translation>Muster der Tönung</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>Which edit of the main window the tables show the changes of, with the choices made there</source>
        <translation>Die Bearbeitung des Hauptfensters, deren Änderungen die Tabellen zeigen, mit den dort getroffenen Einstellungen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Tinted and bold: what the preview would change</source>
        <translation>Getönt und fett: was die Vorschau ändern würde</translation>
    </message>
    <message>
        <source>Tinted: the links that make a summary mixed</source>
        <translation>Getönt: die Links, die von denen der meisten abweichen</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Only the memories that make it &amp;mixed</source>
        <translation>Nur Speicher mit &amp;abweichendem Link</translation>
    </message>
    <message>
        <source>Shows only the memories whose link differs from the link most of them share, when a summary reads &quot;Mixed ID&apos;s&quot;, and tints those links</source>
        <translation>Zeigt nur die Speicher, deren Link von dem der meisten abweicht, wenn eine Übersicht &quot;gemischte IDs&quot; meldet, und tönt diese Links</translation>
    </message>
    <message>
        <source>: nothing matches the filter</source>
        <translation>: nichts passt zum Filter</translation>
    </message>
    <message>
        <source>Only memories with a missing file</source>
        <translation>Nur Speicher mit fehlender Datei</translation>
    </message>
    <message>
        <source>Shows only the memories whose style file or song file is not in the drive folders of its drive (View, Drive Check)</source>
        <translation>Zeigt nur die Speicher, deren Style- oder Song-Datei nicht in den Laufwerksordnern ihres Laufwerks liegt (Ansicht, Laufwerksprüfung)</translation>
    </message>
    <message>
        <source>%1 of %2 Disk Link Styles</source>
        <translation>%1 von %2 Disk-Link-Styles</translation>
    </message>
    <message>
        <source>%1 of %2 memories</source>
        <translation>%1 von %2 Speichern</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::MemoryTableModel</name>
    <message>
        <source>will change from %1 to %2</source>
        <translation>ändert sich von %1 in %2</translation>
    </message>
    <message>
        <source>makes the summary mixed</source>
        <translation>weicht vom Link der meisten ab</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::PreviewChoice</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Styles to </source>
        <translation>Styles auf </translation>
    </message>
    <message>
        <source>Midi&apos;s to </source>
        <translation>Midis auf </translation>
    </message>
    <message>
        <source>Equalizer </source>
        <translation>Equalizer </translation>
    </message>
    <message>
        <source>No preview: the tables show the file as it is.</source>
        <translation>Keine Vorschau: Die Tabellen zeigen die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>: select the memories to preview in the table first.</source>
        <translation>: Zuerst die Speicher für die Vorschau in der Tabelle wählen.</translation>
    </message>
    <message>
        <source>: the main window offers no such edit for this file or these choices.</source>
        <translation>: Das Hauptfenster bietet diese Bearbeitung für diese Datei oder diese Einstellungen nicht an.</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::RelinkQuestion</name>
    <message>
        <source> Relink anyway?</source>
        <translation> Trotzdem umstellen?</translation>
    </message>
    <message>
        <source>Copy what %1 lacks first...</source>
        <translation>Erst kopieren, was %1 fehlt...</translation>
    </message>
    <message>
        <source>Relink anyway</source>
        <translation>Trotzdem umstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::RestoreDialog</name>
    <message>
        <source>Backups of %1, newest first. Restoring one writes its bytes back into the file; the file as it is now is backed up first.</source>
        <translation>Sicherungen von %1, die neueste zuerst. Eine Wiederherstellung schreibt ihre Bytes zurück in die Datei; die Datei, wie sie jetzt ist, wird vorher gesichert.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Midi&apos;s</source>
        <translation>Midis</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>not known (saved before digests were kept)</source>
        <translation>unbekannt (gesichert, bevor Prüfsummen geführt wurden)</translation>
    </message>
    <message>
        <source>the file as it is now, %1</source>
        <translation>die Datei, wie sie jetzt ist, %1</translation>
    </message>
    <message>
        <source>this file&apos;s own, %1</source>
        <translation>von dieser Datei, %1</translation>
    </message>
    <message>
        <source>another file&apos;s copy, %1</source>
        <translation>von einer anderen Datei, %1</translation>
    </message>
    <message>
        <source>Equalizer of A11</source>
        <translation>Equalizer von A11</translation>
    </message>
    <message>
        <source>Change that followed</source>
        <translation>Darauf folgende Änderung</translation>
    </message>
    <message>
        <source>Whose</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>before: </source>
        <translation>vorher: </translation>
    </message>
</context>
<context>
    <name>relinkor::ui::SelectionActions</name>
    <message>
        <source>Select memories linked to...</source>
        <translation>Speicher wählen mit Link auf...</translation>
    </message>
    <message>
        <source>Selects the memories shown whose style or song is now on a drive</source>
        <translation>Wählt die gezeigten Speicher, deren Style oder Song jetzt auf einem Laufwerk liegt</translation>
    </message>
    <message>
        <source>; asks first</source>
        <translation>; fragt vorher</translation>
    </message>
    <message>
        <source>Styles on %1: %2</source>
        <translation>Styles auf %1: %2</translation>
    </message>
    <message>
        <source>Songs on %1: %2</source>
        <translation>Songs auf %1: %2</translation>
    </message>
    <message>
        <source>1 memory</source>
        <translation>1 Speicher</translation>
    </message>
    <message>
        <source>Select the memories to change first: click a row, Shift+click or Ctrl+click more, or press Ctrl+A for all the rows shown.</source>
        <translation>Zuerst die zu ändernden Speicher wählen: eine Zeile anklicken, weitere mit Umschalt+Klick oder Strg+Klick, oder Strg+A für alle gezeigten Zeilen.</translation>
    </message>
    <message>
        <source>Open a UPS file first.</source>
        <translation>Zuerst eine UPS-Datei öffnen.</translation>
    </message>
    <message>
        <source>Choose a setting in each of the main window&apos;s four equalizer lists first.</source>
        <translation>Zuerst in jeder der vier Equalizer-Listen des Hauptfensters eine Einstellung wählen.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories</source>
        <translation>
            <numerusform>%n Speicher</numerusform>
            <numerusform>%n Speicher</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>relinkor::SetList</name>
    <message>
        <source>only those that make it mixed</source>
        <translation>nur Speicher mit abweichendem Link</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>(filtered: %1, %2 of %3 memories)</source>
        <translation>(gefiltert: %1, %2 von %3 Speichern)</translation>
    </message>
    <message>
        <source>(1 selected memory)</source>
        <translation>(1 gewählter Speicher)</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected memories)</source>
        <translation>
            <numerusform>(%n gewählter Speicher)</numerusform>
            <numerusform>(%n gewählte Speicher)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — printed %2</source>
        <translation>%1 — gedruckt am %2</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::SetListPainter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>relinkor::ui::SetListPrinting</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als P&amp;DF exportieren...</translation>
    </message>
    <message>
        <source>Cannot print the set list: %1.</source>
        <translation>Die Setliste kann nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Set list saved as %1</source>
        <translation>Setliste gespeichert als %1</translation>
    </message>
</context>
</TS>
