<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given away under the MIT licence: anyone may use, copy, change and pass it on, free of charge, with this notice. It comes with no warranty; you use it at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions?  Comments?  Here is my email address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(c) 2026 The Chrono​week​hour​reckoner maintainers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Chronoweekhourreckoner V2.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Shift Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Start AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch Start AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch End AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter all your start/stop times here, including overtime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your calculated times are displayed in this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribble any quick notes or reminders here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the amount of overtime for the week here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your total time for the week is displayed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximate pay earned for the week is displayed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your starting date here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your ending date here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day of the week based on the date you have entered is displayed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four digits, for example 0830; minus clears the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight digits, month, day and year, for example 12212026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four digits, hours and minutes, for example 0530</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Worked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your calculated times are displayed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportion of total time to be calculated as overtime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your total time for the week is displayed in this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Worked This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay Earned This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Starting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Ending:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Starting Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Ending Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CALCULATE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here or press the Enter key to do some number crunching!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR &amp;ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to reset everything in preparation for a new work week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE AND E&amp;XIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s been a long day.  Let&apos;s get outta here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Week...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Log as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Did you really work a %1 hour<byte value="xd"/>
shift on %2?  I don&apos;t think so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OOPS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure your entire work week was just a long<byte value="xd"/>
 happy lunch break?  If so, you have a cool job.<byte value="xd"/>
<byte value="xd"/>
 (Because Lunch Auto Deduction is enabled, your<byte value="xd"/>
 total so far for the week is less than 0 hours).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmmm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Your overtime hours can&apos;t be greater than <byte value="xd"/>
 the total number of hours worked.  Keep in mind<byte value="xd"/>
 that you are supposed to be including overtime<byte value="xd"/>
 when entering your times for each day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;:<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written:<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read:<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be deleted:<byte value="xd"/>
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;hrk.cfg&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will be deleted and a new one will be<byte value="xd"/>
created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the program&apos;s own files.<byte value="xd"/>
Please choose another name for the CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read: line %1 should be %2.<byte value="xd"/>
No CSV file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The week has not been saved.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entered<byte value="xd"/>
times, and apply your preferences now?<byte value="xd"/>
<byte value="xd"/>
This action will also update the weekly log<byte value="xd"/>
file if it is being used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t appear to have any log entries!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;hrklog.txt&quot; Not Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the time log?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the program to the <byte value="xd"/>
way it was before you used it for the first time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset EVERYTHING?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All program data has been cleared.  You may now<byte value="xd"/>
restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;hrk.txt&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Viewer Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No viewer could be started to show the file<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
It can be opened from there with any text editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All text fields must contain an entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Would you like to apply your preferences to the<byte value="xd"/>
 current weekly session?<byte value="xd"/>
<byte value="xd"/>
 If Yes is selected, ALL preferences will be applied<byte value="xd"/>
 right now, possibly resulting in the abrupt<byte value="xd"/>
 recalculation of your totals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Current Session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Time Worked totals have been<byte value="xd"/>
recalculated.  Please take note<byte value="xd"/>
of your updated totals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals Updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should determine when these times typically occur, before or after noon, and select the appropriate option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should determine when these events typically occur, before or after noon, and select the appropriate option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you know that you will never take a lunch break on a particular day, uncheck the box for that day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the length of your lunch breaks is fixed every week, you can enter the length here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, you can choose how the calculations will be displayed in the &quot;Time Worked&quot; windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Start AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch Start AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch End AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Start PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch Start PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch End PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon&amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunda&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM/PM Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Lunch Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I take one or more unpaid lunch &amp;breaks per week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should select this option if you EVER take any lunch breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;never take any unpaid lunch breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should select this option if you NEVER take any lunch breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days Lunch Break Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wage Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, you can opt in or out of having the program calculate your approximate weekly pay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate approximate weekly pay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if you want the program to calculate your approximate pay for the week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t calculate weekly pay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if you do not want the program to calculate your pay for the week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly pay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your hourly pay rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your hourly pay rate here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly overtime pay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly overtime pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Deduct Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes to deduct per week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes to deduct per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Log File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max # of entries (weeks) to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 are valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to 59 are valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of log entries (weeks) to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Entry Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard (12 hr.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 12 hr. format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Military (24 hr.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 24 hr. format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decima&amp;l (Hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours / Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of these preferences will be applied to the next weekly session with every use of the CLEAR ALL button on the main screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
