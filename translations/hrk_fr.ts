<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given away under the MIT licence: anyone may use, copy, change and pass it on, free of charge, with this notice. It comes with no warranty; you use it at your own risk.</source>
        <translation>Chronoweekhourreckoner est écrit par les mainteneurs de Chronoweekhourreckoner et offert sous licence MIT&#xa0;: chacun peut l&apos;utiliser, le copier, le modifier et le transmettre gratuitement, avec cette mention. Il est fourni sans garantie&#xa0;; vous l&apos;utilisez à vos risques et périls.</translation>
    </message>
    <message>
        <source>Questions?  Comments?  Here is my email address:</source>
        <translation>Des questions&#xa0;?  Des remarques&#xa0;?  Voici mon adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner icon</source>
        <translation>Icône de Chronoweekhourreckoner</translation>
    </message>
    <message>
        <source>(c) 2026 The Chrono​week​hour​reckoner maintainers</source>
        <translation>(c) 2026 Les mainteneurs de Chrono​week​hour​reckoner</translation>
    </message>
    <message>
        <source>About Chronoweekhourreckoner V2.0</source>
        <translation>À propos de Chronoweekhourreckoner V2.0</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 coché</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 non coché</translation>
    </message>
    <message>
        <source>Key not taken</source>
        <translation>Touche refusée</translation>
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
        <translation>Feuille de temps hebdomadaire</translation>
    </message>
    <message>
        <source>Work out the time worked in a week and the pay it earns</source>
        <translation>Calculer le temps travaillé dans la semaine et la paie qu&apos;il rapporte</translation>
    </message>
    <message>
        <source>Add up the hours worked in a week and the pay they earn</source>
        <translation>Additionner les heures travaillées dans la semaine et la paie qu&apos;elles rapportent</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is a small time sheet for one person. Type the clock times of each day of a week (shift start, lunch start, lunch end and shift end, in 12-hour or 24-hour form) and it works out the time worked per day and per week, takes off the lunch breaks and gives the approximate pay, overtime included.</source>
        <translation>Chronoweekhourreckoner est une petite feuille de temps pour une personne. Saisissez les horaires de chaque jour de la semaine (arrivée, début et fin de la pause déjeuner, départ, au format 12 h ou 24 h) et il calcule le temps travaillé par jour et par semaine, déduit les pauses déjeuner et donne la paie approximative, heures supplémentaires comprises.</translation>
    </message>
    <message>
        <source>Warns about entries that cannot be right, such as a lunch outside the shift</source>
        <translation>Signale les saisies impossibles, comme une pause déjeuner en dehors du poste</translation>
    </message>
    <message>
        <source>Remembers the week between runs and saves as you type</source>
        <translation>Garde la semaine d&apos;un lancement à l&apos;autre et enregistre au fil de la saisie</translation>
    </message>
    <message>
        <source>Copies the week to the clipboard for a spreadsheet or a mail, and prints it on one page</source>
        <translation>Copie la semaine dans le presse-papiers pour un tableur ou un e-mail, et l&apos;imprime sur une page</translation>
    </message>
    <message>
        <source>A week of clock times with the hours worked and the pay</source>
        <translation>Une semaine d&apos;horaires avec les heures travaillées et la paie</translation>
    </message>
    <message>
        <source>timesheet;hours;work;week;pay;overtime;clock;</source>
        <translation>feuille de temps;heures;travail;semaine;paie;heures supplémentaires;pointage;</translation>
    </message>
    <message>
        <source>Keeps a readable log of finished weeks, which can be saved as CSV or as a workbook</source>
        <translation>Tient un journal lisible des semaines terminées, qui peut être enregistré en CSV ou en classeur</translation>
    </message>
    <message>
        <source>Shows the weeks behind you in a History window: a bar chart of the hours per week against a weekly target, the running balance, and the hours of the last 4, 13 and 52 weeks</source>
        <translation>Montre les semaines passées dans une fenêtre Historique&#xa0;: un graphique en barres des heures par semaine face à un objectif hebdomadaire, le solde cumulé et les heures des 4, 13 et 52 dernières semaines</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Hours per week</source>
        <translation>Heures par semaine</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Weekly &amp;target (hours, 0 for none):</source>
        <translation>O&amp;bjectif hebdomadaire (heures, 0 pour aucun)&#xa0;:</translation>
    </message>
    <message>
        <source>Weekly target</source>
        <translation>Objectif hebdomadaire</translation>
    </message>
    <message>
        <source>Hours a week, such as 40 or 37.5; 0 for no target</source>
        <translation>Heures par semaine, par exemple 40 ou 37.5&#xa0;; 0 pour aucun objectif</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Puts the table on the clipboard for a spreadsheet</source>
        <translation>Copie le tableau dans le presse-papiers pour un tableur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>4 dernières semaines</translation>
    </message>
    <message>
        <source>Last 13 weeks</source>
        <translation>13 dernières semaines</translation>
    </message>
    <message>
        <source>Last 52 weeks</source>
        <translation>52 dernières semaines</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Tout le journal</translation>
    </message>
    <message>
        <source>Week of %1: no hours</source>
        <translation>Semaine du %1&#xa0;: aucune heure</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours</source>
        <translation>Semaine du %1&#xa0;: %2 heures</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 over the target</source>
        <translation>Semaine du %1&#xa0;: %2 heures, %3 au-dessus de l&apos;objectif</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 under the target</source>
        <translation>Semaine du %1&#xa0;: %2 heures, %3 en dessous de l&apos;objectif</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, on the target</source>
        <translation>Semaine du %1&#xa0;: %2 heures, objectif atteint</translation>
    </message>
    <message>
        <source>, not yet logged</source>
        <translation>, pas encore dans le journal</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Average week: %1 hours</source>
        <translation>Semaine moyenne&#xa0;: %1 heures</translation>
    </message>
    <message>
        <source>Weeks over the target: %1</source>
        <translation>Semaines au-dessus de l&apos;objectif&#xa0;: %1</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read from line %1 on: it should be %2. The weeks before it are shown; the file is not changed.</source>
        <translation>Le journal «&#xa0;hrklog.txt&#xa0;» est illisible à partir de la ligne %1&#xa0;: elle devrait être %2. Les semaines d&apos;avant sont affichées&#xa0;; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 semaines</translation>
    </message>
    <message>
        <source>Hours per week, %1, target %2 hours, %3</source>
        <translation>Heures par semaine, %1, objectif %2 heures, %3</translation>
    </message>
    <message>
        <source>1 week over</source>
        <translation>1 semaine au-dessus</translation>
    </message>
    <message>
        <source>%1 weeks over</source>
        <translation>%1 semaines au-dessus</translation>
    </message>
    <message>
        <source>Hours per week, %1, no target</source>
        <translation>Heures par semaine, %1, sans objectif</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Shift Start:</source>
        <translation>Arrivée&#xa0;:</translation>
    </message>
    <message>
        <source>Lunch Start:</source>
        <translation>Pause&#xa0;:</translation>
    </message>
    <message>
        <source>Lunch End:</source>
        <translation>Reprise&#xa0;:</translation>
    </message>
    <message>
        <source>Shift End:</source>
        <translation>Départ&#xa0;:</translation>
    </message>
    <message>
        <source>Shift Start AM or PM</source>
        <translation>Arrivée AM ou PM</translation>
    </message>
    <message>
        <source>Lunch Start AM or PM</source>
        <translation>Pause AM ou PM</translation>
    </message>
    <message>
        <source>Lunch End AM or PM</source>
        <translation>Reprise AM ou PM</translation>
    </message>
    <message>
        <source>Shift End AM or PM</source>
        <translation>Départ AM ou PM</translation>
    </message>
    <message>
        <source>Enter all your start/stop times here, including overtime.</source>
        <translation>Saisissez ici tous vos horaires de début et de fin, heures sup&apos; comprises.</translation>
    </message>
    <message>
        <source>Your calculated times are displayed in this field.</source>
        <translation>Vos temps calculés s&apos;affichent dans ce champ.</translation>
    </message>
    <message>
        <source>Scribble any quick notes or reminders here.</source>
        <translation>Griffonnez ici vos notes et pense-bêtes.</translation>
    </message>
    <message>
        <source>Enter the amount of overtime for the week here.</source>
        <translation>Saisissez ici les heures sup&apos; de la semaine.</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed here.</source>
        <translation>Votre temps total de la semaine s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Approximate pay earned for the week is displayed here.</source>
        <translation>Votre paie approximative de la semaine s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Enter your starting date here.</source>
        <translation>Saisissez ici la date de début.</translation>
    </message>
    <message>
        <source>Enter your ending date here.</source>
        <translation>Saisissez ici la date de fin.</translation>
    </message>
    <message>
        <source>The day of the week based on the date you have entered is displayed here.</source>
        <translation>Le jour de la semaine de la date saisie s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Four digits, for example 0830; minus clears the field</source>
        <translation>Quatre chiffres, par exemple 0830&#xa0;; le signe moins vide le champ</translation>
    </message>
    <message>
        <source>Eight digits, month, day and year, for example 12212026</source>
        <translation>Huit chiffres, mois, jour et année, par exemple 12212026</translation>
    </message>
    <message>
        <source>Four digits, hours and minutes, for example 0530</source>
        <translation>Quatre chiffres, heures et minutes, par exemple 0530</translation>
    </message>
    <message>
        <source>Time Worked:</source>
        <translation>Travaillé&#xa0;:</translation>
    </message>
    <message>
        <source>Your calculated times are displayed here.</source>
        <translation>Vos temps calculés s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Temps travaillé</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notes / pense-bêtes de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Weekly Notes</source>
        <translation>Notes de la semaine</translation>
    </message>
    <message>
        <source>Proportion of total time to be calculated as overtime:</source>
        <translation>Part du temps total comptée en heures sup&apos;&#xa0;:</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Heures supplémentaires</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Travaillé cette semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed in this field.</source>
        <translation>Votre temps total de la semaine s&apos;affiche dans ce champ.</translation>
    </message>
    <message>
        <source>Time Worked This Week</source>
        <translation>Temps travaillé cette semaine</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Paie de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Pay Earned This Week</source>
        <translation>Paie de la semaine</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>Week Starting:</source>
        <translation>Semaine du&#xa0;:</translation>
    </message>
    <message>
        <source>Week Ending:</source>
        <translation>Jusqu&apos;au&#xa0;:</translation>
    </message>
    <message>
        <source>Week Starting</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Week Starting Day</source>
        <translation>Jour de la date de début</translation>
    </message>
    <message>
        <source>Week Ending</source>
        <translation>Semaine jusqu&apos;au</translation>
    </message>
    <message>
        <source>Week Ending Day</source>
        <translation>Jour de la date de fin</translation>
    </message>
    <message>
        <source>&amp;CALCULATE!</source>
        <translation>&amp;CALCULER&#xa0;!</translation>
    </message>
    <message>
        <source>Click here or press the Enter key to do some number crunching!</source>
        <translation>Cliquez ici ou appuyez sur Entrée pour faire chauffer la calculette&#xa0;!</translation>
    </message>
    <message>
        <source>CLEAR &amp;ALL</source>
        <translation>TOUT &amp;EFFACER</translation>
    </message>
    <message>
        <source>Click here to reset everything in preparation for a new work week.</source>
        <translation>Cliquez ici pour tout remettre à zéro avant une nouvelle semaine de travail.</translation>
    </message>
    <message>
        <source>SAVE AND E&amp;XIT</source>
        <translation>ENREGISTRER ET &amp;QUITTER</translation>
    </message>
    <message>
        <source>It&apos;s been a long day.  Let&apos;s get outta here.</source>
        <translation>La journée a été longue.  On se tire d&apos;ici.</translation>
    </message>
    <message>
        <source>&amp;Time Log</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>&amp;Afficher le journal</translation>
    </message>
    <message>
        <source>&amp;Clear Log...</source>
        <translation>&amp;Vider le journal...</translation>
    </message>
    <message>
        <source>Copy &amp;Week</source>
        <translation>&amp;Copier la semaine</translation>
    </message>
    <message>
        <source>&amp;Print Week...</source>
        <translation>&amp;Imprimer la semaine...</translation>
    </message>
    <message>
        <source>&amp;Export Log as CSV...</source>
        <translation>E&amp;xporter le journal en CSV...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults...</source>
        <translation>&amp;Rétablir les valeurs par défaut...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Export Log as Wor&amp;kbook...</source>
        <translation>Exporter le journal en class&amp;eur...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Did you really work a %1 hour<byte value="xd"/>
shift on %2?  I don&apos;t think so.</source>
        <translation>%2&#xa0;: vous avez vraiment fait un poste<byte value="xd"/>
de %1 heures&#xa0;?  J&apos;ai comme un doute.</translation>
    </message>
    <message>
        <source>OOPS!</source>
        <translation>OUPS&#xa0;!</translation>
    </message>
    <message>
        <source> Are you sure your entire work week was just a long<byte value="xd"/>
 happy lunch break?  If so, you have a cool job.<byte value="xd"/>
<byte value="xd"/>
 (Because Lunch Auto Deduction is enabled, your<byte value="xd"/>
 total so far for the week is less than 0 hours).</source>
        <translation> Toute votre semaine n&apos;aurait été qu&apos;une longue et<byte value="xd"/>
 joyeuse pause déjeuner&#xa0;?  Si oui, quel boulot de rêve&#xa0;!<byte value="xd"/>
<byte value="xd"/>
 (La déduction automatique du déjeuner étant activée,<byte value="xd"/>
 votre total de la semaine est pour l&apos;instant sous 0 heure).</translation>
    </message>
    <message>
        <source>Hmmm...</source>
        <translation>Hum...</translation>
    </message>
    <message>
        <source> Your overtime hours can&apos;t be greater than <byte value="xd"/>
 the total number of hours worked.  Keep in mind<byte value="xd"/>
 that you are supposed to be including overtime<byte value="xd"/>
 when entering your times for each day.</source>
        <translation> Vos heures sup&apos; ne peuvent pas dépasser <byte value="xd"/>
 le total des heures travaillées.  N&apos;oubliez pas<byte value="xd"/>
 que les heures sup&apos; sont déjà comprises dans<byte value="xd"/>
 les horaires saisis pour chaque jour.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been written, but it may not<byte value="xd"/>
survive a power cut: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été écrit, mais il pourrait ne pas<byte value="xd"/>
survivre à une coupure de courant&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;:<byte value="xd"/>
%2.</source>
        <translation>Impossible de créer un fichier dans le dossier «&#xa0;%1&#xa0;»&#xa0;:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written:<byte value="xd"/>
%2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read:<byte value="xd"/>
%2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be deleted:<byte value="xd"/>
%2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimé&#xa0;:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The configuration file &quot;hrk.cfg&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Le fichier de configuration «&#xa0;hrk.cfg&#xa0;» est corrompu&#xa0;!<byte value="xd"/>
Il va être supprimé et un nouveau sera créé,<byte value="xd"/>
et tout rentrera dans l&apos;ordre.<byte value="xd"/>
Veuillez relancer le programme.<byte value="xd"/>
Une copie est conservée sous «&#xa0;%1&#xa0;» dans le même dossier.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will be deleted and a new one will be<byte value="xd"/>
created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Le fichier de session «&#xa0;hrk.ses&#xa0;» est corrompu&#xa0;!<byte value="xd"/>
Il sera supprimé et un nouveau sera créé,<byte value="xd"/>
et tout rentrera dans l&apos;ordre.<byte value="xd"/>
Veuillez relancer le programme.<byte value="xd"/>
Une copie est conservée sous «&#xa0;%1&#xa0;» dans le même dossier.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Le fichier de session «&#xa0;hrk.ses&#xa0;» est corrompu&#xa0;!<byte value="xd"/>
Il va être supprimé et un nouveau sera créé,<byte value="xd"/>
et tout rentrera dans l&apos;ordre.<byte value="xd"/>
Veuillez relancer le programme.<byte value="xd"/>
Une copie est conservée sous «&#xa0;%1&#xa0;» dans le même dossier.</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message>
        <source>The week has not been saved.<byte value="xd"/>
</source>
        <translation>La semaine n&apos;a pas été enregistrée.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Week Not Saved</source>
        <translation>Semaine non enregistrée</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entered<byte value="xd"/>
times, and apply your preferences now?<byte value="xd"/>
<byte value="xd"/>
This action will also update the weekly log<byte value="xd"/>
file if it is being used.</source>
        <translation>Voulez-vous vraiment effacer tous les horaires<byte value="xd"/>
saisis et appliquer vos préférences maintenant&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Le journal hebdomadaire sera aussi mis à jour<byte value="xd"/>
s&apos;il est utilisé.</translation>
    </message>
    <message>
        <source>Confirm Clear</source>
        <translation>Confirmer l&apos;effacement</translation>
    </message>
    <message>
        <source>You don&apos;t appear to have any log entries!</source>
        <translation>Vous n&apos;avez apparemment aucune entrée dans le journal&#xa0;!</translation>
    </message>
    <message>
        <source>File &quot;hrklog.txt&quot; Not Found!</source>
        <translation>Fichier «&#xa0;hrklog.txt&#xa0;» introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the time log?</source>
        <translation>Voulez-vous vraiment vider le journal&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the program to the <byte value="xd"/>
way it was before you used it for the first time?</source>
        <translation>Voulez-vous vraiment remettre le programme dans <byte value="xd"/>
l&apos;état où il était avant votre première utilisation&#xa0;?</translation>
    </message>
    <message>
        <source>Reset EVERYTHING?</source>
        <translation>TOUT réinitialiser&#xa0;?</translation>
    </message>
    <message>
        <source>All program data has been cleared.  You may now<byte value="xd"/>
restart the program.</source>
        <translation>Toutes les données du programme ont été effacées.<byte value="xd"/>
Vous pouvez maintenant relancer le programme.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The file &quot;hrk.txt&quot; could not be found.</source>
        <translation>Le fichier «&#xa0;hrk.txt&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>No Viewer Found</source>
        <translation>Aucune visionneuse trouvée</translation>
    </message>
    <message>
        <source>No viewer could be started to show the file<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
It can be opened from there with any text editor.</source>
        <translation>Aucune visionneuse n&apos;a pu être lancée pour afficher le fichier<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Vous pouvez l&apos;ouvrir à cet endroit avec n&apos;importe quel éditeur de texte.</translation>
    </message>
    <message>
        <source>All text fields must contain an entry.</source>
        <translation>Tous les champs de texte doivent être remplis.</translation>
    </message>
    <message>
        <source>Blank Fields</source>
        <translation>Champs vides</translation>
    </message>
    <message>
        <source> Would you like to apply your preferences to the<byte value="xd"/>
 current weekly session?<byte value="xd"/>
<byte value="xd"/>
 If Yes is selected, ALL preferences will be applied<byte value="xd"/>
 right now, possibly resulting in the abrupt<byte value="xd"/>
 recalculation of your totals.</source>
        <translation> Voulez-vous appliquer vos préférences à la<byte value="xd"/>
 semaine en cours&#xa0;?<byte value="xd"/>
<byte value="xd"/>
 Si vous choisissez Oui, TOUTES les préférences<byte value="xd"/>
 s&apos;appliqueront tout de suite, et vos totaux<byte value="xd"/>
 risquent d&apos;être recalculés sans crier gare.</translation>
    </message>
    <message>
        <source>Update Current Session?</source>
        <translation>Mettre à jour la semaine en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Your Time Worked totals have been<byte value="xd"/>
recalculated.  Please take note<byte value="xd"/>
of your updated totals.</source>
        <translation>Vos totaux de temps travaillé ont été<byte value="xd"/>
recalculés.  Prenez note<byte value="xd"/>
de vos nouveaux totaux.</translation>
    </message>
    <message>
        <source>Totals Updated</source>
        <translation>Totaux mis à jour</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder.</source>
        <translation>Chronoweekhourreckoner tourne déjà dans ce dossier.</translation>
    </message>
    <message>
        <source>The week could not be printed.</source>
        <translation>La semaine n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Print Week</source>
        <translation>Imprimer la semaine</translation>
    </message>
    <message>
        <source>The last action could not be finished:<byte value="xd"/>
%1.<byte value="xd"/>
The week is kept as it was before it.</source>
        <translation>La dernière action n&apos;a pas pu aboutir&#xa0;:<byte value="xd"/>
%1.<byte value="xd"/>
La semaine reste telle qu&apos;elle était avant.</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>fichier CSV</translation>
    </message>
    <message>
        <source>workbook</source>
        <translation>classeur</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Exporter le journal en classeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the program&apos;s own files.<byte value="xd"/>
Please choose another name for the %2.</source>
        <translation>«&#xa0;%1&#xa0;» est l&apos;un des fichiers du programme lui-même.<byte value="xd"/>
Veuillez choisir un autre nom pour le %2.</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read: line %1 should be %2.<byte value="xd"/>
No %3 was written.</source>
        <translation>Le journal «&#xa0;hrklog.txt&#xa0;» est illisible&#xa0;: la ligne %1 devrait être %2.<byte value="xd"/>
Aucun %3 n&apos;a été écrit.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
It is kept as it is, and the week begun now will not be saved in it.</source>
        <translation><byte value="xd"/>
Il est conservé tel quel, et la semaine commencée maintenant n&apos;y sera pas enregistrée.</translation>
    </message>
    <message>
        <source>The folder for your data could not be made, so the program cannot start.<byte value="xd"/>
%1</source>
        <translation>Le dossier de vos données n&apos;a pas pu être créé, le programme ne peut donc pas démarrer.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no time log (hrklog.txt) in this folder</source>
        <translation>il n&apos;y a pas de journal (hrklog.txt) dans ce dossier</translation>
    </message>
    <message>
        <source>hrklog.txt could not be read: %1</source>
        <translation>hrklog.txt n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is one of the program&apos;s own files; choose another name</source>
        <translation>%1 est l&apos;un des fichiers du programme lui-même&#xa0;; choisissez un autre nom</translation>
    </message>
    <message>
        <source>hrklog.txt, line %1: should be %2; no %3 was written</source>
        <translation>hrklog.txt, ligne %1&#xa0;: devrait être %2&#xa0;; aucun %3 n&apos;a été écrit</translation>
    </message>
    <message>
        <source>there is no week to print: hrk.ses is not in this folder</source>
        <translation>il n&apos;y a pas de semaine à imprimer&#xa0;: hrk.ses n&apos;est pas dans ce dossier</translation>
    </message>
    <message>
        <source>hrk.ses could not be read: %1</source>
        <translation>hrk.ses n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>hrk.ses is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.ses est endommagé&#xa0;; rien n&apos;a été imprimé et le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>attention&#xa0;: %1</translation>
    </message>
    <message>
        <source>hrk.cfg is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.cfg est endommagé&#xa0;; rien n&apos;a été imprimé et le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argument inconnu %1</translation>
    </message>
    <message>
        <source>--%1 needs a FILE to write</source>
        <translation>--%1 demande un fichier (FILE) à écrire</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder,<byte value="xd"/>
as the copy of the user %1.</source>
        <translation>Chronoweekhourreckoner tourne déjà dans ce dossier,<byte value="xd"/>
en tant que copie de l&apos;utilisateur %1.</translation>
    </message>
    <message>
        <source>This folder&apos;s lock file &quot;%1&quot; is the user %2&apos;s, and this<byte value="xd"/>
user cannot take it: the program does not start here<byte value="xd"/>
while it is there.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;» de ce dossier appartient à l&apos;utilisateur %2,<byte value="xd"/>
et cet utilisateur-ci ne peut pas le prendre&#xa0;: le programme ne démarre<byte value="xd"/>
pas ici tant qu&apos;il est là.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
A CLEAR ALL cut short may have logged the week shown already, so it<byte value="xd"/>
cannot be logged until the file can be read again.</source>
        <translation><byte value="xd"/>
Un TOUT EFFACER interrompu a peut-être déjà noté la semaine affichée au journal&#xa0;;<byte value="xd"/>
elle ne pourra y être notée que lorsque le fichier sera de nouveau lisible.</translation>
    </message>
    <message>
        <source>The week shown had been logged already, by a CLEAR ALL<byte value="xd"/>
that was cut short. The week after it is shown now.</source>
        <translation>La semaine affichée était déjà notée au journal, par un TOUT EFFACER<byte value="xd"/>
qui a été interrompu. La semaine suivante est affichée maintenant.</translation>
    </message>
    <message>
        <source>Week Already Logged</source>
        <translation>Semaine déjà notée</translation>
    </message>
    <message>
        <source>It is not an ordinary file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>The weekly target file &quot;hrk.tgt&quot; is corrupt!<byte value="xd"/>
The target is 40 hours again until you set another<byte value="xd"/>
in the History window.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>Le fichier de l&apos;objectif hebdomadaire «&#xa0;hrk.tgt&#xa0;» est endommagé&#xa0;!<byte value="xd"/>
L&apos;objectif revient à 40 heures jusqu&apos;à ce que vous<byte value="xd"/>
en fixiez un autre dans la fenêtre Historique.<byte value="xd"/>
Une copie en est gardée sous «&#xa0;%1&#xa0;» dans le même dossier.</translation>
    </message>
    <message>
        <source>cannot open the window: </source>
        <translation>impossible d&apos;ouvrir la fenêtre&#xa0;: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>aucun écran X (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached</source>
        <translation>l&apos;écran X %1 est injoignable</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>aucun écran Wayland (WAYLAND_DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be reached</source>
        <translation>l&apos;écran Wayland %1 est injoignable</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Garder ouvert</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>&amp;Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>You should determine when these times typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Déterminez quand ces horaires tombent d&apos;habitude, avant ou après midi, et choisissez l&apos;option qui convient.</translation>
    </message>
    <message>
        <source>You should determine when these events typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Déterminez quand cela se produit d&apos;habitude, avant ou après midi, et choisissez l&apos;option qui convient.</translation>
    </message>
    <message>
        <source>If you know that you will never take a lunch break on a particular day, uncheck the box for that day.</source>
        <translation>Si vous savez que vous ne prenez jamais de pause déjeuner un jour donné, décochez la case de ce jour.</translation>
    </message>
    <message>
        <source>If the length of your lunch breaks is fixed every week, you can enter the length here.</source>
        <translation>Si la durée de vos pauses déjeuner est fixe chaque semaine, vous pouvez la saisir ici.</translation>
    </message>
    <message>
        <source>Here, you can choose how the calculations will be displayed in the &quot;Time Worked&quot; windows.</source>
        <translation>Ici, vous choisissez comment les calculs s&apos;affichent dans les cases «&#xa0;Travaillé&#xa0;».</translation>
    </message>
    <message>
        <source>Shift Start AM</source>
        <translation>Arrivée AM</translation>
    </message>
    <message>
        <source>Lunch Start AM</source>
        <translation>Pause AM</translation>
    </message>
    <message>
        <source>Lunch End AM</source>
        <translation>Reprise AM</translation>
    </message>
    <message>
        <source>Shift End AM</source>
        <translation>Départ AM</translation>
    </message>
    <message>
        <source>Shift Start PM</source>
        <translation>Arrivée PM</translation>
    </message>
    <message>
        <source>Lunch Start PM</source>
        <translation>Pause PM</translation>
    </message>
    <message>
        <source>Lunch End PM</source>
        <translation>Reprise PM</translation>
    </message>
    <message>
        <source>Shift End PM</source>
        <translation>Départ PM</translation>
    </message>
    <message>
        <source>Mon&amp;day</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Mardi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Me&amp;rcredi</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>&amp;Jeudi</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vendredi</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samedi</translation>
    </message>
    <message>
        <source>Sunda&amp;y</source>
        <translation>&amp;Dimanche</translation>
    </message>
    <message>
        <source>AM/PM Defaults</source>
        <translation>AM/PM par défaut</translation>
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
        <translation>Jours de déjeuner habituels</translation>
    </message>
    <message>
        <source>I take one or more unpaid lunch &amp;breaks per week.</source>
        <translation>Je prends des &amp;pauses déjeuner non payées.</translation>
    </message>
    <message>
        <source>You should select this option if you EVER take any lunch breaks.</source>
        <translation>Choisissez cette option s&apos;il vous arrive, même RAREMENT, de prendre une pause déjeuner.</translation>
    </message>
    <message>
        <source>I &amp;never take any unpaid lunch breaks.</source>
        <translation>Je &amp;ne prends jamais de pause non payée.</translation>
    </message>
    <message>
        <source>You should select this option if you NEVER take any lunch breaks.</source>
        <translation>Choisissez cette option si vous ne prenez JAMAIS de pause déjeuner.</translation>
    </message>
    <message>
        <source>Days Lunch Break Taken</source>
        <translation>Jours avec pause déjeuner</translation>
    </message>
    <message>
        <source>Wage Calculation</source>
        <translation>Calcul de la paie</translation>
    </message>
    <message>
        <source>Here, you can opt in or out of having the program calculate your approximate weekly pay.</source>
        <translation>Ici, vous décidez si le programme calcule ou non votre paie approximative de la semaine.</translation>
    </message>
    <message>
        <source>Calculate approximate weekly pay.</source>
        <translation>Calculer la paie approximative.</translation>
    </message>
    <message>
        <source>Select this if you want the program to calculate your approximate pay for the week.</source>
        <translation>Choisissez ceci si vous voulez que le programme calcule votre paie approximative de la semaine.</translation>
    </message>
    <message>
        <source>Don&apos;t calculate weekly pay.</source>
        <translation>Ne pas calculer la paie.</translation>
    </message>
    <message>
        <source>Select this if you do not want the program to calculate your pay for the week.</source>
        <translation>Choisissez ceci si vous ne voulez pas que le programme calcule votre paie de la semaine.</translation>
    </message>
    <message>
        <source>Hourly pay:</source>
        <translation>Taux horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate.</source>
        <translation>Saisissez votre taux horaire.</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate here.</source>
        <translation>Saisissez ici votre taux horaire.</translation>
    </message>
    <message>
        <source>Hourly pay</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Hourly overtime pay:</source>
        <translation>Taux heures sup&apos;&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate.</source>
        <translation>Saisissez votre taux horaire des heures sup&apos;.</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate here.</source>
        <translation>Saisissez ici votre taux horaire des heures sup&apos;.</translation>
    </message>
    <message>
        <source>Hourly overtime pay</source>
        <translation>Taux horaire des heures supplémentaires</translation>
    </message>
    <message>
        <source>Auto Deduct Lunch</source>
        <translation>Déduire le déjeuner</translation>
    </message>
    <message>
        <source>Minutes to deduct per week:</source>
        <translation>Minutes à déduire par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes to deduct per week</source>
        <translation>Minutes à déduire par semaine</translation>
    </message>
    <message>
        <source>Max Log File Size</source>
        <translation>Taille du journal</translation>
    </message>
    <message>
        <source>Max # of entries (weeks) to save:</source>
        <translation>Entrées max. (semaines)&#xa0;:</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 are valid.</source>
        <translation>Les n entrées les plus récentes du journal sont conservées, n étant le nombre saisi ici.  Les nombres de 0 à 59 sont valides.</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to 59 are valid.</source>
        <translation>Les n entrées les plus récentes du journal sont conservées, n étant le nombre saisi ici.  Les nombres 0 à 59 sont valides.</translation>
    </message>
    <message>
        <source>Maximum number of log entries (weeks) to save</source>
        <translation>Nombre maximal d&apos;entrées du journal (semaines) à conserver</translation>
    </message>
    <message>
        <source>Time Entry Method</source>
        <translation>Saisie des heures</translation>
    </message>
    <message>
        <source>&amp;Standard (12 hr.)</source>
        <translation>&amp;12 h (AM/PM)</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 12 hr. format.</source>
        <translation>Choisissez ceci pour saisir les heures au format 12 h.</translation>
    </message>
    <message>
        <source>&amp;Military (24 hr.)</source>
        <translation>&amp;24 h</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 24 hr. format.</source>
        <translation>Choisissez ceci pour saisir les heures au format 24 h.</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format d&apos;affichage</translation>
    </message>
    <message>
        <source>Decima&amp;l (Hours)</source>
        <translation>Dé&amp;cimal (heures)</translation>
    </message>
    <message>
        <source>&amp;Hours / Minutes</source>
        <translation>&amp;Heures / minutes</translation>
    </message>
    <message>
        <source>All of these preferences will be applied to the next weekly session with every use of the CLEAR ALL button on the main screen.</source>
        <translation>Toutes ces préférences s&apos;appliquent à la semaine suivante, chaque fois que vous utilisez le bouton TOUT EFFACER de la fenêtre principale.</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ANNULER</translation>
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
        <translation>Imprimer la semaine</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Exporter le journal en classeur</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;All files (*)</source>
        <translation>Classeurs Excel (*.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Shift Start</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Lunch Start</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Lunch End</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Shift End</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Time Sheet %1 to %2</source>
        <translation>Feuille de temps du %1 au %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Temps travaillé</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Travaillé cette semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Heures sup&apos;&#xa0;:</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Paie de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Time Sheet</source>
        <translation>Feuille de temps</translation>
    </message>
    <message>
        <source>Week of %1 to %2</source>
        <translation>Semaine&#xa0;: %1 – %2</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notes / pense-bêtes de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (suite)</translation>
    </message>
    <message>
        <source>Week Start</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Week End</source>
        <translation>Jusqu&apos;au</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Heures travaillées</translation>
    </message>
    <message>
        <source>Time Worked (h:mm)</source>
        <translation>Temps travaillé (h:mm)</translation>
    </message>
    <message>
        <source>Logged Total (hours)</source>
        <translation>Total du journal (heures)</translation>
    </message>
    <message>
        <source>Logged Total (h:mm)</source>
        <translation>Total du journal (h:mm)</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Time Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Not yet logged</source>
        <translation>Pas encore dans le journal</translation>
    </message>
    <message>
        <source>Week Sum (hours)</source>
        <translation>Somme de la semaine (heures)</translation>
    </message>
    <message>
        <source>Week Sum (h:mm)</source>
        <translation>Somme de la semaine (h:mm)</translation>
    </message>
    <message>
        <source>Each week&apos;s row adds up its days with SUM beside the total the program logged. The two can differ: the program rounds each day to hundredths of an hour before it adds up the week, and takes the weekly lunch deduction off the total.</source>
        <translation>La ligne de chaque semaine additionne ses jours avec SOMME, à côté du total que le programme a noté dans le journal. Les deux peuvent différer : le programme arrondit chaque jour au centième d&apos;heure avant d&apos;additionner la semaine, et retire la déduction hebdomadaire du déjeuner du total.</translation>
    </message>
</context>
</TS>
