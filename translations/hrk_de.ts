<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given away under the MIT licence: anyone may use, copy, change and pass it on, free of charge, with this notice. It comes with no warranty; you use it at your own risk.</source>
        <translation>Chronoweekhourreckoner wird von den Chronoweekhourreckoner-Maintainern geschrieben und unter der MIT-Lizenz verschenkt: Jeder darf es mit diesem Hinweis kostenlos nutzen, kopieren, ändern und weitergeben. Es kommt ohne Gewähr; die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Questions?  Comments?  Here is my email address:</source>
        <translation>Fragen?  Anmerkungen?  Hier ist meine E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner icon</source>
        <translation>Symbol von Chronoweekhourreckoner</translation>
    </message>
    <message>
        <source>(c) 2026 The Chrono​week​hour​reckoner maintainers</source>
        <translation>(c) 2026 Die Chrono​week​hour​reckoner-Maintainer</translation>
    </message>
    <message>
        <source>About Chronoweekhourreckoner V2.0</source>
        <translation>Über Chronoweekhourreckoner V2.0</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 angehakt</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 nicht angehakt</translation>
    </message>
    <message>
        <source>Key not taken</source>
        <translation>Taste nicht angenommen</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Chronoweekhourreckoner</source>
        <translation>Chronoweekhourreckoner</translation>
    </message>
    <message>
        <source>Weekly Time Sheet</source>
        <translation>Wöchentlicher Stundenzettel</translation>
    </message>
    <message>
        <source>Work out the time worked in a week and the pay it earns</source>
        <translation>Arbeitszeit und Lohn einer Woche ausrechnen</translation>
    </message>
    <message>
        <source>Add up the hours worked in a week and the pay they earn</source>
        <translation>Die Arbeitsstunden einer Woche und den Lohn dafür zusammenrechnen</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is a small time sheet for one person. Type the clock times of each day of a week (shift start, lunch start, lunch end and shift end, in 12-hour or 24-hour form) and it works out the time worked per day and per week, takes off the lunch breaks and gives the approximate pay, overtime included.</source>
        <translation>Chronoweekhourreckoner ist ein kleiner Stundenzettel für eine Person. Trag die Uhrzeiten jedes Tages einer Woche ein (Beginn, Beginn und Ende der Mittagspause, Ende, im 12- oder 24-Stunden-Format), und es rechnet die Arbeitszeit pro Tag und pro Woche aus, zieht die Mittagspausen ab und nennt den ungefähren Lohn, Überstunden inklusive.</translation>
    </message>
    <message>
        <source>Warns about entries that cannot be right, such as a lunch outside the shift</source>
        <translation>Warnt vor Einträgen, die nicht stimmen können, etwa einer Mittagspause außerhalb der Schicht</translation>
    </message>
    <message>
        <source>Remembers the week between runs and saves as you type</source>
        <translation>Behält die Woche bis zum nächsten Start und speichert, während du tippst</translation>
    </message>
    <message>
        <source>Keeps a readable log of finished weeks, which can be saved as CSV</source>
        <translation>Führt ein lesbares Protokoll der abgeschlossenen Wochen, das sich als CSV speichern lässt</translation>
    </message>
    <message>
        <source>Copies the week to the clipboard for a spreadsheet or a mail, and prints it on one page</source>
        <translation>Kopiert die Woche in die Zwischenablage, für eine Tabelle oder eine E-Mail, und druckt sie auf einer Seite</translation>
    </message>
    <message>
        <source>A week of clock times with the hours worked and the pay</source>
        <translation>Eine Woche mit Uhrzeiten, Arbeitsstunden und Lohn</translation>
    </message>
    <message>
        <source>timesheet;hours;work;week;pay;overtime;clock;</source>
        <translation>Stundenzettel;Stunden;Arbeitszeit;Woche;Lohn;Überstunden;Uhrzeit;</translation>
    </message>
    <message>
        <source>Shows the weeks behind you in a History window: a bar chart of the hours per week against a weekly target, the running balance, and the hours of the last 4, 13 and 52 weeks</source>
        <translation>Zeigt die vergangenen Wochen im Fenster Verlauf: ein Balkendiagramm der Stunden pro Woche neben einem Wochenziel, den laufenden Saldo und die Stunden der letzten 4, 13 und 52 Wochen</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Hours per week</source>
        <translation>Stunden pro Woche</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Weekly &amp;target (hours, 0 for none):</source>
        <translation>Wochen&amp;ziel (Stunden, 0 für keins):</translation>
    </message>
    <message>
        <source>Weekly target</source>
        <translation>Wochenziel</translation>
    </message>
    <message>
        <source>Hours a week, such as 40 or 37.5; 0 for no target</source>
        <translation>Stunden pro Woche, etwa 40 oder 37.5; 0 für kein Ziel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Puts the table on the clipboard for a spreadsheet</source>
        <translation>Legt die Tabelle für eine Tabellenkalkulation in die Zwischenablage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>Last 13 weeks</source>
        <translation>Letzte 13 Wochen</translation>
    </message>
    <message>
        <source>Last 52 weeks</source>
        <translation>Letzte 52 Wochen</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Ganzes Protokoll</translation>
    </message>
    <message>
        <source>Week of %1: no hours</source>
        <translation>Woche vom %1: keine Stunden</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours</source>
        <translation>Woche vom %1: %2 Stunden</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 over the target</source>
        <translation>Woche vom %1: %2 Stunden, %3 über dem Ziel</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 under the target</source>
        <translation>Woche vom %1: %2 Stunden, %3 unter dem Ziel</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, on the target</source>
        <translation>Woche vom %1: %2 Stunden, genau im Ziel</translation>
    </message>
    <message>
        <source>, not yet logged</source>
        <translation>, noch nicht im Protokoll</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Average week: %1 hours</source>
        <translation>Durchschnittliche Woche: %1 Stunden</translation>
    </message>
    <message>
        <source>Weeks over the target: %1</source>
        <translation>Wochen über dem Ziel: %1</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read from line %1 on: it should be %2. The weeks before it are shown; the file is not changed.</source>
        <translation>Das Zeitprotokoll „hrklog.txt“ ist ab Zeile %1 nicht lesbar: sie sollte %2 sein. Die Wochen davor werden gezeigt; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>Hours per week, %1, target %2 hours, %3</source>
        <translation>Stunden pro Woche, %1, Ziel %2 Stunden, %3</translation>
    </message>
    <message>
        <source>1 week over</source>
        <translation>1 Woche darüber</translation>
    </message>
    <message>
        <source>%1 weeks over</source>
        <translation>%1 Wochen darüber</translation>
    </message>
    <message>
        <source>Hours per week, %1, no target</source>
        <translation>Stunden pro Woche, %1, kein Ziel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Shift Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Lunch Start:</source>
        <translation>Pause ab:</translation>
    </message>
    <message>
        <source>Lunch End:</source>
        <translation>Pause bis:</translation>
    </message>
    <message>
        <source>Shift End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Shift Start AM or PM</source>
        <translation>Beginn AM oder PM</translation>
    </message>
    <message>
        <source>Lunch Start AM or PM</source>
        <translation>Pause ab AM oder PM</translation>
    </message>
    <message>
        <source>Lunch End AM or PM</source>
        <translation>Pause bis AM oder PM</translation>
    </message>
    <message>
        <source>Shift End AM or PM</source>
        <translation>Ende AM oder PM</translation>
    </message>
    <message>
        <source>Enter all your start/stop times here, including overtime.</source>
        <translation>Trag hier alle deine Start- und Stoppzeiten ein, Überstunden inklusive.</translation>
    </message>
    <message>
        <source>Your calculated times are displayed in this field.</source>
        <translation>Hier stehen deine berechneten Zeiten.</translation>
    </message>
    <message>
        <source>Scribble any quick notes or reminders here.</source>
        <translation>Kritzel hier schnelle Notizen oder Erinnerungen hin.</translation>
    </message>
    <message>
        <source>Enter the amount of overtime for the week here.</source>
        <translation>Trag hier die Überstunden der Woche ein.</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed here.</source>
        <translation>Hier steht deine Gesamtzeit der Woche.</translation>
    </message>
    <message>
        <source>Approximate pay earned for the week is displayed here.</source>
        <translation>Hier steht dein ungefährer Wochenlohn.</translation>
    </message>
    <message>
        <source>Enter your starting date here.</source>
        <translation>Trag hier das Anfangsdatum ein.</translation>
    </message>
    <message>
        <source>Enter your ending date here.</source>
        <translation>Trag hier das Enddatum ein.</translation>
    </message>
    <message>
        <source>The day of the week based on the date you have entered is displayed here.</source>
        <translation>Hier steht der Wochentag zum eingetragenen Datum.</translation>
    </message>
    <message>
        <source>Four digits, for example 0830; minus clears the field</source>
        <translation>Vier Ziffern, zum Beispiel 0830; Minus leert das Feld</translation>
    </message>
    <message>
        <source>Eight digits, month, day and year, for example 12212026</source>
        <translation>Acht Ziffern, Monat, Tag und Jahr, zum Beispiel 12212026</translation>
    </message>
    <message>
        <source>Four digits, hours and minutes, for example 0530</source>
        <translation>Vier Ziffern, Stunden und Minuten, zum Beispiel 0530</translation>
    </message>
    <message>
        <source>Time Worked:</source>
        <translation>Arbeitszeit:</translation>
    </message>
    <message>
        <source>Your calculated times are displayed here.</source>
        <translation>Hier stehen deine berechneten Zeiten.</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notizen / Erinnerungen der Woche:</translation>
    </message>
    <message>
        <source>Weekly Notes</source>
        <translation>Notizen der Woche</translation>
    </message>
    <message>
        <source>Proportion of total time to be calculated as overtime:</source>
        <translation>Anteil der Gesamtzeit, der als Überstunden zählt:</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Arbeitszeit diese Woche:</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed in this field.</source>
        <translation>In diesem Feld steht deine Gesamtzeit der Woche.</translation>
    </message>
    <message>
        <source>Time Worked This Week</source>
        <translation>Arbeitszeit diese Woche</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Lohn diese Woche:</translation>
    </message>
    <message>
        <source>Pay Earned This Week</source>
        <translation>Lohn diese Woche</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>Week Starting:</source>
        <translation>Woche ab:</translation>
    </message>
    <message>
        <source>Week Ending:</source>
        <translation>Woche bis:</translation>
    </message>
    <message>
        <source>Week Starting</source>
        <translation>Woche ab</translation>
    </message>
    <message>
        <source>Week Starting Day</source>
        <translation>Wochentag des Anfangsdatums</translation>
    </message>
    <message>
        <source>Week Ending</source>
        <translation>Woche bis</translation>
    </message>
    <message>
        <source>Week Ending Day</source>
        <translation>Wochentag des Enddatums</translation>
    </message>
    <message>
        <source>&amp;CALCULATE!</source>
        <translation>&amp;BERECHNEN!</translation>
    </message>
    <message>
        <source>Click here or press the Enter key to do some number crunching!</source>
        <translation>Klick hier oder drück die Eingabetaste, und die Zahlen werden durchgekaut!</translation>
    </message>
    <message>
        <source>CLEAR &amp;ALL</source>
        <translation>&amp;ALLES LÖSCHEN</translation>
    </message>
    <message>
        <source>Click here to reset everything in preparation for a new work week.</source>
        <translation>Klick hier, um alles für eine neue Arbeitswoche zurückzusetzen.</translation>
    </message>
    <message>
        <source>SAVE AND E&amp;XIT</source>
        <translation>SPEICHERN &amp;&amp; B&amp;EENDEN</translation>
    </message>
    <message>
        <source>It&apos;s been a long day.  Let&apos;s get outta here.</source>
        <translation>Das war ein langer Tag.  Nix wie weg hier.</translation>
    </message>
    <message>
        <source>&amp;Time Log</source>
        <translation>&amp;Zeitprotokoll</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>Protokoll &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Clear Log...</source>
        <translation>Protokoll &amp;leeren...</translation>
    </message>
    <message>
        <source>Copy &amp;Week</source>
        <translation>&amp;Woche kopieren</translation>
    </message>
    <message>
        <source>&amp;Print Week...</source>
        <translation>Woche &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Export Log as CSV...</source>
        <translation>Protokoll als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults...</source>
        <translation>Auf &amp;Standard zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lies mich</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Export Log as Wor&amp;kbook...</source>
        <translation>Als Arbeits&amp;mappe exportieren...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Did you really work a %1 hour<byte value="xd"/>
shift on %2?  I don&apos;t think so.</source>
        <translation>Hast du am %2 wirklich eine<byte value="xd"/>
%1-Stunden-Schicht geschoben?  Glaub ich kaum.</translation>
    </message>
    <message>
        <source>OOPS!</source>
        <translation>HOPPLA!</translation>
    </message>
    <message>
        <source> Are you sure your entire work week was just a long<byte value="xd"/>
 happy lunch break?  If so, you have a cool job.<byte value="xd"/>
<byte value="xd"/>
 (Because Lunch Auto Deduction is enabled, your<byte value="xd"/>
 total so far for the week is less than 0 hours).</source>
        <translation> War deine ganze Arbeitswoche wirklich nur eine lange,<byte value="xd"/>
 gemütliche Mittagspause?  Dann hast du einen Traumjob.<byte value="xd"/>
<byte value="xd"/>
 (Weil der automatische Mittagsabzug an ist, liegt deine<byte value="xd"/>
 Summe für diese Woche bisher unter 0 Stunden).</translation>
    </message>
    <message>
        <source>Hmmm...</source>
        <translation>Hmmm...</translation>
    </message>
    <message>
        <source> Your overtime hours can&apos;t be greater than <byte value="xd"/>
 the total number of hours worked.  Keep in mind<byte value="xd"/>
 that you are supposed to be including overtime<byte value="xd"/>
 when entering your times for each day.</source>
        <translation> Deine Überstunden können nicht mehr sein als <byte value="xd"/>
 die gearbeiteten Stunden insgesamt.  Denk dran,<byte value="xd"/>
 die Überstunden stecken schon in den Zeiten,<byte value="xd"/>
 die du für jeden Tag einträgst.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been written, but it may not<byte value="xd"/>
survive a power cut: %2.</source>
        <translation>Die Datei „%1“ wurde geschrieben, übersteht aber einen<byte value="xd"/>
Stromausfall vielleicht nicht: %2.</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;:<byte value="xd"/>
%2.</source>
        <translation>Im Ordner „%1“ lässt sich keine Datei anlegen:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written:<byte value="xd"/>
%2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read:<byte value="xd"/>
%2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be deleted:<byte value="xd"/>
%2.</source>
        <translation>Die Datei „%1“ konnte nicht gelöscht werden:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The configuration file &quot;hrk.cfg&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Die Konfigurationsdatei „hrk.cfg“ ist kaputt!<byte value="xd"/>
Sie wird jetzt gelöscht und eine neue angelegt,<byte value="xd"/>
dann ist alles wieder in Ordnung.<byte value="xd"/>
Bitte starte das Programm noch einmal.<byte value="xd"/>
Eine Kopie bleibt als „%1“ im selben Ordner.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will be deleted and a new one will be<byte value="xd"/>
created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Die Sitzungsdatei „hrk.ses“ ist kaputt!<byte value="xd"/>
Sie wird gelöscht und eine neue angelegt,<byte value="xd"/>
dann ist alles wieder in Ordnung.<byte value="xd"/>
Bitte starte das Programm noch einmal.<byte value="xd"/>
Eine Kopie bleibt als „%1“ im selben Ordner.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Die Sitzungsdatei „hrk.ses“ ist kaputt!<byte value="xd"/>
Sie wird jetzt gelöscht und eine neue angelegt,<byte value="xd"/>
dann ist alles wieder in Ordnung.<byte value="xd"/>
Bitte starte das Programm noch einmal.<byte value="xd"/>
Eine Kopie bleibt als „%1“ im selben Ordner.</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Protokoll als CSV exportieren</translation>
    </message>
    <message>
        <source>The week has not been saved.<byte value="xd"/>
</source>
        <translation>Die Woche wurde nicht gespeichert.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Week Not Saved</source>
        <translation>Woche nicht gespeichert</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entered<byte value="xd"/>
times, and apply your preferences now?<byte value="xd"/>
<byte value="xd"/>
This action will also update the weekly log<byte value="xd"/>
file if it is being used.</source>
        <translation>Willst du wirklich alle eingetragenen Zeiten<byte value="xd"/>
löschen und jetzt deine Einstellungen anwenden?<byte value="xd"/>
<byte value="xd"/>
Dabei wird auch das Wochenprotokoll<byte value="xd"/>
nachgetragen, falls du es führst.</translation>
    </message>
    <message>
        <source>Confirm Clear</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>You don&apos;t appear to have any log entries!</source>
        <translation>Sieht so aus, als hättest du noch keine Protokolleinträge!</translation>
    </message>
    <message>
        <source>File &quot;hrklog.txt&quot; Not Found!</source>
        <translation>Datei „hrklog.txt“ nicht gefunden!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the time log?</source>
        <translation>Willst du das Zeitprotokoll wirklich leeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the program to the <byte value="xd"/>
way it was before you used it for the first time?</source>
        <translation>Willst du das Programm wirklich auf den Stand <byte value="xd"/>
zurücksetzen, den es vor deinem ersten Start hatte?</translation>
    </message>
    <message>
        <source>Reset EVERYTHING?</source>
        <translation>ALLES zurücksetzen?</translation>
    </message>
    <message>
        <source>All program data has been cleared.  You may now<byte value="xd"/>
restart the program.</source>
        <translation>Alle Daten des Programms sind gelöscht.  Du kannst<byte value="xd"/>
das Programm jetzt neu starten.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>The file &quot;hrk.txt&quot; could not be found.</source>
        <translation>Die Datei „hrk.txt“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>No Viewer Found</source>
        <translation>Kein Betrachter gefunden</translation>
    </message>
    <message>
        <source>No viewer could be started to show the file<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
It can be opened from there with any text editor.</source>
        <translation>Es ließ sich kein Betrachter für diese Datei starten:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Sie lässt sich dort mit jedem Texteditor öffnen.</translation>
    </message>
    <message>
        <source>All text fields must contain an entry.</source>
        <translation>Alle Textfelder müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>Blank Fields</source>
        <translation>Leere Felder</translation>
    </message>
    <message>
        <source> Would you like to apply your preferences to the<byte value="xd"/>
 current weekly session?<byte value="xd"/>
<byte value="xd"/>
 If Yes is selected, ALL preferences will be applied<byte value="xd"/>
 right now, possibly resulting in the abrupt<byte value="xd"/>
 recalculation of your totals.</source>
        <translation> Sollen deine Einstellungen auf die laufende<byte value="xd"/>
 Woche angewendet werden?<byte value="xd"/>
<byte value="xd"/>
 Bei Ja werden ALLE Einstellungen sofort angewendet,<byte value="xd"/>
 und deine Summen werden womöglich ganz<byte value="xd"/>
 plötzlich neu berechnet.</translation>
    </message>
    <message>
        <source>Update Current Session?</source>
        <translation>Laufende Woche aktualisieren?</translation>
    </message>
    <message>
        <source>Your Time Worked totals have been<byte value="xd"/>
recalculated.  Please take note<byte value="xd"/>
of your updated totals.</source>
        <translation>Deine Summen der Arbeitszeit wurden<byte value="xd"/>
neu berechnet.  Bitte wirf einen Blick<byte value="xd"/>
auf die neuen Summen.</translation>
    </message>
    <message>
        <source>Totals Updated</source>
        <translation>Summen aktualisiert</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder.</source>
        <translation>Chronoweekhourreckoner läuft in diesem Ordner schon.</translation>
    </message>
    <message>
        <source>The week could not be printed.</source>
        <translation>Die Woche ließ sich nicht drucken.</translation>
    </message>
    <message>
        <source>Print Week</source>
        <translation>Woche drucken</translation>
    </message>
    <message>
        <source>The last action could not be finished:<byte value="xd"/>
%1.<byte value="xd"/>
The week is kept as it was before it.</source>
        <translation>Der letzte Schritt ließ sich nicht zu Ende bringen:<byte value="xd"/>
%1.<byte value="xd"/>
Die Woche bleibt, wie sie vorher war.</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>workbook</source>
        <translation>Arbeitsmappe</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Protokoll als Arbeitsmappe exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the program&apos;s own files.<byte value="xd"/>
Please choose another name for the %2.</source>
        <translation>„%1“ ist eine der Dateien des Programms selbst.<byte value="xd"/>
Bitte wähl einen anderen Namen für die %2.</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read: line %1 should be %2.<byte value="xd"/>
No %3 was written.</source>
        <translation>Das Zeitprotokoll „hrklog.txt“ ist nicht lesbar: Zeile %1 sollte %2 sein.<byte value="xd"/>
Es wurde keine %3 geschrieben.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
It is kept as it is, and the week begun now will not be saved in it.</source>
        <translation><byte value="xd"/>
Sie bleibt, wie sie ist, und die jetzt begonnene Woche wird nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>The folder for your data could not be made, so the program cannot start.<byte value="xd"/>
%1</source>
        <translation>Der Ordner für deine Daten konnte nicht angelegt werden, daher kann das Programm nicht starten.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>there is no time log (hrklog.txt) in this folder</source>
        <translation>in diesem Ordner gibt es kein Zeitprotokoll (hrklog.txt)</translation>
    </message>
    <message>
        <source>hrklog.txt could not be read: %1</source>
        <translation>hrklog.txt konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 is one of the program&apos;s own files; choose another name</source>
        <translation>%1 ist eine der eigenen Dateien des Programms; wähl einen anderen Namen</translation>
    </message>
    <message>
        <source>hrklog.txt, line %1: should be %2; no %3 was written</source>
        <translation>hrklog.txt, Zeile %1: sollte %2 sein; es wurde keine %3 geschrieben</translation>
    </message>
    <message>
        <source>there is no week to print: hrk.ses is not in this folder</source>
        <translation>es gibt keine Woche zum Drucken: hrk.ses ist nicht in diesem Ordner</translation>
    </message>
    <message>
        <source>hrk.ses could not be read: %1</source>
        <translation>hrk.ses konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>hrk.ses is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.ses ist beschädigt; es wurde nichts gedruckt, und die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>hrk.cfg is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.cfg ist beschädigt; es wurde nichts gedruckt, und die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>--%1 needs a FILE to write</source>
        <translation>--%1 braucht eine Datei (FILE) zum Schreiben</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder,<byte value="xd"/>
as the copy of the user %1.</source>
        <translation>Chronoweekhourreckoner läuft in diesem Ordner schon,<byte value="xd"/>
als Kopie des Benutzers %1.</translation>
    </message>
    <message>
        <source>This folder&apos;s lock file &quot;%1&quot; is the user %2&apos;s, and this<byte value="xd"/>
user cannot take it: the program does not start here<byte value="xd"/>
while it is there.</source>
        <translation>Die Sperrdatei „%1“ dieses Ordners gehört dem Benutzer %2,<byte value="xd"/>
und dieser Benutzer kann sie nicht übernehmen: Das Programm<byte value="xd"/>
startet hier nicht, solange sie da ist.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
A CLEAR ALL cut short may have logged the week shown already, so it<byte value="xd"/>
cannot be logged until the file can be read again.</source>
        <translation><byte value="xd"/>
Ein abgebrochenes ALLES LÖSCHEN hat die angezeigte Woche vielleicht schon<byte value="xd"/>
protokolliert; sie wird erst protokolliert, wenn die Datei wieder lesbar ist.</translation>
    </message>
    <message>
        <source>The week shown had been logged already, by a CLEAR ALL<byte value="xd"/>
that was cut short. The week after it is shown now.</source>
        <translation>Die angezeigte Woche wurde schon protokolliert, von einem ALLES LÖSCHEN,<byte value="xd"/>
das abgebrochen wurde. Jetzt wird die Woche danach angezeigt.</translation>
    </message>
    <message>
        <source>Week Already Logged</source>
        <translation>Woche schon protokolliert</translation>
    </message>
    <message>
        <source>It is not an ordinary file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>The weekly target file &quot;hrk.tgt&quot; is corrupt!<byte value="xd"/>
The target is 40 hours again until you set another<byte value="xd"/>
in the History window.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Die Datei mit dem Wochenziel „hrk.tgt“ ist beschädigt!<byte value="xd"/>
Das Ziel ist wieder 40 Stunden, bis du im Fenster<byte value="xd"/>
„Verlauf“ ein anderes setzt.<byte value="xd"/>
Eine Kopie davon liegt als „%1“ im selben Ordner.</translation>
    </message>
    <message>
        <source>cannot open the window: </source>
        <translation>das Fenster kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>kein X-Display (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached</source>
        <translation>das X-Display %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>kein Wayland-Display (WAYLAND_DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be reached</source>
        <translation>das Wayland-Display %1 ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Geöffnet lassen</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Schließen &amp;ohne Speichern</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>You should determine when these times typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Überleg dir, wann diese Zeiten meistens liegen, vor oder nach zwölf Uhr mittags, und wähl die passende Option.</translation>
    </message>
    <message>
        <source>You should determine when these events typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Überleg dir, wann das meistens passiert, vor oder nach zwölf Uhr mittags, und wähl die passende Option.</translation>
    </message>
    <message>
        <source>If you know that you will never take a lunch break on a particular day, uncheck the box for that day.</source>
        <translation>Wenn du weißt, dass du an einem bestimmten Tag nie Mittagspause machst, nimm das Häkchen bei diesem Tag weg.</translation>
    </message>
    <message>
        <source>If the length of your lunch breaks is fixed every week, you can enter the length here.</source>
        <translation>Wenn deine Mittagspausen jede Woche gleich lang sind, kannst du die Länge hier eintragen.</translation>
    </message>
    <message>
        <source>Here, you can choose how the calculations will be displayed in the &quot;Time Worked&quot; windows.</source>
        <translation>Hier wählst du, wie die Ergebnisse in den Feldern „Arbeitszeit“ angezeigt werden.</translation>
    </message>
    <message>
        <source>Shift Start AM</source>
        <translation>Beginn AM</translation>
    </message>
    <message>
        <source>Lunch Start AM</source>
        <translation>Pause ab AM</translation>
    </message>
    <message>
        <source>Lunch End AM</source>
        <translation>Pause bis AM</translation>
    </message>
    <message>
        <source>Shift End AM</source>
        <translation>Ende AM</translation>
    </message>
    <message>
        <source>Shift Start PM</source>
        <translation>Beginn PM</translation>
    </message>
    <message>
        <source>Lunch Start PM</source>
        <translation>Pause ab PM</translation>
    </message>
    <message>
        <source>Lunch End PM</source>
        <translation>Pause bis PM</translation>
    </message>
    <message>
        <source>Shift End PM</source>
        <translation>Ende PM</translation>
    </message>
    <message>
        <source>Mon&amp;day</source>
        <translation>Mo&amp;ntag</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mitt&amp;woch</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>Donne&amp;rstag</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>S&amp;amstag</translation>
    </message>
    <message>
        <source>Sunda&amp;y</source>
        <translation>Sonnta&amp;g</translation>
    </message>
    <message>
        <source>AM/PM Defaults</source>
        <translation>AM/PM-Vorgaben</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Default Lunch Days</source>
        <translation>Übliche Pausentage</translation>
    </message>
    <message>
        <source>I take one or more unpaid lunch &amp;breaks per week.</source>
        <translation>Ich mache ab und zu unbezahlte Mittags&amp;pausen.</translation>
    </message>
    <message>
        <source>You should select this option if you EVER take any lunch breaks.</source>
        <translation>Wähl diese Option, wenn du ÜBERHAUPT jemals Mittagspause machst.</translation>
    </message>
    <message>
        <source>I &amp;never take any unpaid lunch breaks.</source>
        <translation>Ich mache &amp;keine unbezahlten Mittagspausen.</translation>
    </message>
    <message>
        <source>You should select this option if you NEVER take any lunch breaks.</source>
        <translation>Wähl diese Option, wenn du NIE Mittagspause machst.</translation>
    </message>
    <message>
        <source>Days Lunch Break Taken</source>
        <translation>Tage mit Mittagspause</translation>
    </message>
    <message>
        <source>Wage Calculation</source>
        <translation>Lohnberechnung</translation>
    </message>
    <message>
        <source>Here, you can opt in or out of having the program calculate your approximate weekly pay.</source>
        <translation>Hier legst du fest, ob das Programm deinen ungefähren Wochenlohn ausrechnet.</translation>
    </message>
    <message>
        <source>Calculate approximate weekly pay.</source>
        <translation>Ungefähren Wochenlohn berechnen.</translation>
    </message>
    <message>
        <source>Select this if you want the program to calculate your approximate pay for the week.</source>
        <translation>Wähl das, wenn das Programm deinen ungefähren Lohn für die Woche ausrechnen soll.</translation>
    </message>
    <message>
        <source>Don&apos;t calculate weekly pay.</source>
        <translation>Keinen Wochenlohn berechnen.</translation>
    </message>
    <message>
        <source>Select this if you do not want the program to calculate your pay for the week.</source>
        <translation>Wähl das, wenn das Programm deinen Lohn für die Woche nicht ausrechnen soll.</translation>
    </message>
    <message>
        <source>Hourly pay:</source>
        <translation>Stundenlohn:</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate.</source>
        <translation>Trag deinen Stundenlohn ein.</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate here.</source>
        <translation>Trag hier deinen Stundenlohn ein.</translation>
    </message>
    <message>
        <source>Hourly pay</source>
        <translation>Stundenlohn</translation>
    </message>
    <message>
        <source>Hourly overtime pay:</source>
        <translation>Überstundenlohn:</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate.</source>
        <translation>Trag deinen Stundenlohn für Überstunden ein.</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate here.</source>
        <translation>Trag hier deinen Stundenlohn für Überstunden ein.</translation>
    </message>
    <message>
        <source>Hourly overtime pay</source>
        <translation>Überstundenlohn</translation>
    </message>
    <message>
        <source>Auto Deduct Lunch</source>
        <translation>Mittagspause abziehen</translation>
    </message>
    <message>
        <source>Minutes to deduct per week:</source>
        <translation>Minuten Abzug pro Woche:</translation>
    </message>
    <message>
        <source>Minutes to deduct per week</source>
        <translation>Minuten Abzug pro Woche</translation>
    </message>
    <message>
        <source>Max Log File Size</source>
        <translation>Protokollgröße</translation>
    </message>
    <message>
        <source>Max # of entries (weeks) to save:</source>
        <translation>Max. Einträge (Wochen):</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 are valid.</source>
        <translation>Die n neuesten Protokolleinträge bleiben erhalten, n ist die hier eingetragene Zahl.  Erlaubt sind 0 - 59.</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to 59 are valid.</source>
        <translation>Die n neuesten Protokolleinträge bleiben erhalten, n ist die hier eingetragene Zahl.  Erlaubt sind die Zahlen 0 bis 59.</translation>
    </message>
    <message>
        <source>Maximum number of log entries (weeks) to save</source>
        <translation>Höchstzahl der Protokolleinträge (Wochen), die erhalten bleiben</translation>
    </message>
    <message>
        <source>Time Entry Method</source>
        <translation>Zeiteingabe</translation>
    </message>
    <message>
        <source>&amp;Standard (12 hr.)</source>
        <translation>&amp;12 Std. (AM/PM)</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 12 hr. format.</source>
        <translation>Wähl das, wenn du Zeiten im 12-Stunden-Format eingeben willst.</translation>
    </message>
    <message>
        <source>&amp;Military (24 hr.)</source>
        <translation>&amp;24 Std.</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 24 hr. format.</source>
        <translation>Wähl das, wenn du Zeiten im 24-Stunden-Format eingeben willst.</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Decima&amp;l (Hours)</source>
        <translation>Dezima&amp;l (Std.)</translation>
    </message>
    <message>
        <source>&amp;Hours / Minutes</source>
        <translation>&amp;Std. / Min.</translation>
    </message>
    <message>
        <source>All of these preferences will be applied to the next weekly session with every use of the CLEAR ALL button on the main screen.</source>
        <translation>All diese Einstellungen gelten für die nächste Woche, jedes Mal wenn du im Hauptfenster auf ALLES LÖSCHEN drückst.</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>A&amp;BBRECHEN</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PrintWeek</name>
    <message>
        <source>Print Week</source>
        <translation>Woche drucken</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Protokoll als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Protokoll als Arbeitsmappe exportieren</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;All files (*)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Shift Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Lunch Start</source>
        <translation>Pause ab</translation>
    </message>
    <message>
        <source>Lunch End</source>
        <translation>Pause bis</translation>
    </message>
    <message>
        <source>Shift End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Time Sheet %1 to %2</source>
        <translation>Stundenzettel %1 bis %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Arbeitszeit diese Woche:</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Überstunden:</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Lohn diese Woche:</translation>
    </message>
    <message>
        <source>Time Sheet</source>
        <translation>Stundenzettel</translation>
    </message>
    <message>
        <source>Week of %1 to %2</source>
        <translation>Woche vom %1 bis %2</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notizen / Erinnerungen der Woche:</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (Fortsetzung)</translation>
    </message>
    <message>
        <source>Week Start</source>
        <translation>Woche ab</translation>
    </message>
    <message>
        <source>Week End</source>
        <translation>Woche bis</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Arbeitsstunden</translation>
    </message>
    <message>
        <source>Time Worked (h:mm)</source>
        <translation>Arbeitszeit (h:mm)</translation>
    </message>
    <message>
        <source>Logged Total (hours)</source>
        <translation>Summe im Protokoll (Stunden)</translation>
    </message>
    <message>
        <source>Logged Total (h:mm)</source>
        <translation>Summe im Protokoll (h:mm)</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Time Log</source>
        <translation>Zeitprotokoll</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Not yet logged</source>
        <translation>Noch nicht im Protokoll</translation>
    </message>
    <message>
        <source>Week Sum (hours)</source>
        <translation>Wochensumme (Stunden)</translation>
    </message>
    <message>
        <source>Week Sum (h:mm)</source>
        <translation>Wochensumme (h:mm)</translation>
    </message>
    <message>
        <source>Each week&apos;s row adds up its days with SUM beside the total the program logged. The two can differ: the program rounds each day to hundredths of an hour before it adds up the week, and takes the weekly lunch deduction off the total.</source>
        <translation>Die Zeile jeder Woche zählt ihre Tage per SUMME zusammen, neben der Summe, die das Programm protokolliert hat. Beide können abweichen: Das Programm rundet jeden Tag auf Hundertstelstunden, bevor es die Woche zusammenzählt, und zieht den wöchentlichen Mittagsabzug von der Summe ab.</translation>
    </message>
</context>
</TS>
