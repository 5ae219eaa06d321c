<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Chronoweekhourreckoner is written by The Chronoweekhourreckoner maintainers and given away under the MIT licence: anyone may use, copy, change and pass it on, free of charge, with this notice. It comes with no warranty; you use it at your own risk.</source>
        <translation>Chronoweekhourreckoner lo escriben los mantenedores de Chronoweekhourreckoner y se regala bajo la licencia MIT: cualquiera puede usarlo, copiarlo, cambiarlo y compartirlo, gratis, con este aviso. No tiene garantía; lo usas bajo tu propio riesgo.</translation>
    </message>
    <message>
        <source>Questions?  Comments?  Here is my email address:</source>
        <translation>¿Preguntas?  ¿Comentarios?  Aquí está mi correo:</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner icon</source>
        <translation>Icono de Chronoweekhourreckoner</translation>
    </message>
    <message>
        <source>(c) 2026 The Chrono​week​hour​reckoner maintainers</source>
        <translation>(c) 2026 Los mantenedores de Chrono​week​hour​reckoner</translation>
    </message>
    <message>
        <source>About Chronoweekhourreckoner V2.0</source>
        <translation>Acerca de Chronoweekhourreckoner V2.0</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionado</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 marcado</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>%1 sin marcar</translation>
    </message>
    <message>
        <source>Key not taken</source>
        <translation>Tecla no aceptada</translation>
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
        <translation>Hoja de horas semanal</translation>
    </message>
    <message>
        <source>Work out the time worked in a week and the pay it earns</source>
        <translation>Calcula el tiempo trabajado en una semana y la paga que le corresponde</translation>
    </message>
    <message>
        <source>Add up the hours worked in a week and the pay they earn</source>
        <translation>Suma las horas trabajadas en una semana y la paga que corresponde</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is a small time sheet for one person. Type the clock times of each day of a week (shift start, lunch start, lunch end and shift end, in 12-hour or 24-hour form) and it works out the time worked per day and per week, takes off the lunch breaks and gives the approximate pay, overtime included.</source>
        <translation>Chronoweekhourreckoner es una pequeña hoja de horas para una persona. Anota las horas de cada día de la semana (entrada, inicio y fin de la comida, salida, en formato de 12 o de 24 horas) y calcula el tiempo trabajado por día y por semana, descuenta las pausas para comer y da la paga aproximada, horas extra incluidas.</translation>
    </message>
    <message>
        <source>Warns about entries that cannot be right, such as a lunch outside the shift</source>
        <translation>Avisa de las horas que no pueden ser correctas, como una comida fuera del turno</translation>
    </message>
    <message>
        <source>Remembers the week between runs and saves as you type</source>
        <translation>Recuerda la semana de una vez a otra y guarda mientras escribes</translation>
    </message>
    <message>
        <source>Keeps a readable log of finished weeks, which can be saved as CSV</source>
        <translation>Lleva un registro legible de las semanas terminadas, que se puede guardar como CSV</translation>
    </message>
    <message>
        <source>Copies the week to the clipboard for a spreadsheet or a mail, and prints it on one page</source>
        <translation>Copia la semana al portapapeles para una hoja de cálculo o un correo, y la imprime en una página</translation>
    </message>
    <message>
        <source>A week of clock times with the hours worked and the pay</source>
        <translation>Una semana de horas con el tiempo trabajado y la paga</translation>
    </message>
    <message>
        <source>timesheet;hours;work;week;pay;overtime;clock;</source>
        <translation>hoja de horas;horas;trabajo;semana;paga;horas extra;fichaje;</translation>
    </message>
    <message>
        <source>Shows the weeks behind you in a History window: a bar chart of the hours per week against a weekly target, the running balance, and the hours of the last 4, 13 and 52 weeks</source>
        <translation>Muestra las semanas pasadas en una ventana Historial: un gráfico de barras de las horas por semana frente a un objetivo semanal, el saldo acumulado y las horas de las últimas 4, 13 y 52 semanas</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Hours per week</source>
        <translation>Horas por semana</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Weekly &amp;target (hours, 0 for none):</source>
        <translation>&amp;Objetivo semanal (horas, 0 para ninguno):</translation>
    </message>
    <message>
        <source>Weekly target</source>
        <translation>Objetivo semanal</translation>
    </message>
    <message>
        <source>Hours a week, such as 40 or 37.5; 0 for no target</source>
        <translation>Horas por semana, por ejemplo 40 o 37.5; 0 para ningún objetivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Puts the table on the clipboard for a spreadsheet</source>
        <translation>Copia la tabla al portapapeles para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Last 4 weeks</source>
        <translation>Últimas 4 semanas</translation>
    </message>
    <message>
        <source>Last 13 weeks</source>
        <translation>Últimas 13 semanas</translation>
    </message>
    <message>
        <source>Last 52 weeks</source>
        <translation>Últimas 52 semanas</translation>
    </message>
    <message>
        <source>Whole log</source>
        <translation>Todo el registro</translation>
    </message>
    <message>
        <source>Week of %1: no hours</source>
        <translation>Semana del %1: sin horas</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours</source>
        <translation>Semana del %1: %2 horas</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 over the target</source>
        <translation>Semana del %1: %2 horas, %3 por encima del objetivo</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, %3 under the target</source>
        <translation>Semana del %1: %2 horas, %3 por debajo del objetivo</translation>
    </message>
    <message>
        <source>Week of %1: %2 hours, on the target</source>
        <translation>Semana del %1: %2 horas, justo en el objetivo</translation>
    </message>
    <message>
        <source>, not yet logged</source>
        <translation>, aún no registrada</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Average week: %1 hours</source>
        <translation>Semana media: %1 horas</translation>
    </message>
    <message>
        <source>Weeks over the target: %1</source>
        <translation>Semanas por encima del objetivo: %1</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read from line %1 on: it should be %2. The weeks before it are shown; the file is not changed.</source>
        <translation>No se pudo leer el registro «hrklog.txt» desde la línea %1: debería ser %2. Se muestran las semanas anteriores; el archivo no se modifica.</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 semanas</translation>
    </message>
    <message>
        <source>Hours per week, %1, target %2 hours, %3</source>
        <translation>Horas por semana, %1, objetivo %2 horas, %3</translation>
    </message>
    <message>
        <source>1 week over</source>
        <translation>1 semana por encima</translation>
    </message>
    <message>
        <source>%1 weeks over</source>
        <translation>%1 semanas por encima</translation>
    </message>
    <message>
        <source>Hours per week, %1, no target</source>
        <translation>Horas por semana, %1, sin objetivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Shift Start:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Lunch Start:</source>
        <translation>Comida:</translation>
    </message>
    <message>
        <source>Lunch End:</source>
        <translation>Regreso:</translation>
    </message>
    <message>
        <source>Shift End:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Shift Start AM or PM</source>
        <translation>Entrada AM o PM</translation>
    </message>
    <message>
        <source>Lunch Start AM or PM</source>
        <translation>Comida AM o PM</translation>
    </message>
    <message>
        <source>Lunch End AM or PM</source>
        <translation>Regreso AM o PM</translation>
    </message>
    <message>
        <source>Shift End AM or PM</source>
        <translation>Salida AM o PM</translation>
    </message>
    <message>
        <source>Enter all your start/stop times here, including overtime.</source>
        <translation>Anota aquí todas tus horas de inicio y fin, horas extra incluidas.</translation>
    </message>
    <message>
        <source>Your calculated times are displayed in this field.</source>
        <translation>Aquí aparecen tus tiempos calculados.</translation>
    </message>
    <message>
        <source>Scribble any quick notes or reminders here.</source>
        <translation>Garabatea aquí tus notas o recordatorios.</translation>
    </message>
    <message>
        <source>Enter the amount of overtime for the week here.</source>
        <translation>Anota aquí las horas extra de la semana.</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed here.</source>
        <translation>Aquí aparece tu tiempo total de la semana.</translation>
    </message>
    <message>
        <source>Approximate pay earned for the week is displayed here.</source>
        <translation>Aquí aparece tu paga aproximada de la semana.</translation>
    </message>
    <message>
        <source>Enter your starting date here.</source>
        <translation>Anota aquí la fecha de inicio.</translation>
    </message>
    <message>
        <source>Enter your ending date here.</source>
        <translation>Anota aquí la fecha de fin.</translation>
    </message>
    <message>
        <source>The day of the week based on the date you have entered is displayed here.</source>
        <translation>Aquí aparece el día de la semana de la fecha anotada.</translation>
    </message>
    <message>
        <source>Four digits, for example 0830; minus clears the field</source>
        <translation>Cuatro cifras, por ejemplo 0830; el signo menos vacía el campo</translation>
    </message>
    <message>
        <source>Eight digits, month, day and year, for example 12212026</source>
        <translation>Ocho cifras, mes, día y año, por ejemplo 12212026</translation>
    </message>
    <message>
        <source>Four digits, hours and minutes, for example 0530</source>
        <translation>Cuatro cifras, horas y minutos, por ejemplo 0530</translation>
    </message>
    <message>
        <source>Time Worked:</source>
        <translation>Trabajado:</translation>
    </message>
    <message>
        <source>Your calculated times are displayed here.</source>
        <translation>Aquí aparecen tus tiempos calculados.</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Tiempo trabajado</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notas / recordatorios de la semana:</translation>
    </message>
    <message>
        <source>Weekly Notes</source>
        <translation>Notas de la semana</translation>
    </message>
    <message>
        <source>Proportion of total time to be calculated as overtime:</source>
        <translation>Parte del tiempo total que cuenta como horas extra:</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Trabajado esta semana:</translation>
    </message>
    <message>
        <source>Your total time for the week is displayed in this field.</source>
        <translation>En este campo aparece tu tiempo total de la semana.</translation>
    </message>
    <message>
        <source>Time Worked This Week</source>
        <translation>Tiempo trabajado esta semana</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Paga de esta semana:</translation>
    </message>
    <message>
        <source>Pay Earned This Week</source>
        <translation>Paga de esta semana</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <source>Week Starting:</source>
        <translation>Semana desde:</translation>
    </message>
    <message>
        <source>Week Ending:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Week Starting</source>
        <translation>Semana desde</translation>
    </message>
    <message>
        <source>Week Starting Day</source>
        <translation>Día de la semana de la fecha inicial</translation>
    </message>
    <message>
        <source>Week Ending</source>
        <translation>Semana hasta</translation>
    </message>
    <message>
        <source>Week Ending Day</source>
        <translation>Día de la semana de la fecha final</translation>
    </message>
    <message>
        <source>&amp;CALCULATE!</source>
        <translation>¡&amp;CALCULAR!</translation>
    </message>
    <message>
        <source>Click here or press the Enter key to do some number crunching!</source>
        <translation>¡Haz clic aquí o pulsa Intro y a triturar números!</translation>
    </message>
    <message>
        <source>CLEAR &amp;ALL</source>
        <translation>&amp;BORRAR TODO</translation>
    </message>
    <message>
        <source>Click here to reset everything in preparation for a new work week.</source>
        <translation>Haz clic aquí para dejarlo todo listo para una nueva semana de trabajo.</translation>
    </message>
    <message>
        <source>SAVE AND E&amp;XIT</source>
        <translation>GUARDAR Y &amp;SALIR</translation>
    </message>
    <message>
        <source>It&apos;s been a long day.  Let&apos;s get outta here.</source>
        <translation>Ha sido un día largo.  Larguémonos de aquí.</translation>
    </message>
    <message>
        <source>&amp;Time Log</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>&amp;View Log</source>
        <translation>&amp;Ver registro</translation>
    </message>
    <message>
        <source>&amp;Clear Log...</source>
        <translation>&amp;Borrar registro...</translation>
    </message>
    <message>
        <source>Copy &amp;Week</source>
        <translation>&amp;Copiar semana</translation>
    </message>
    <message>
        <source>&amp;Print Week...</source>
        <translation>&amp;Imprimir semana...</translation>
    </message>
    <message>
        <source>&amp;Export Log as CSV...</source>
        <translation>&amp;Exportar registro como CSV...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults...</source>
        <translation>&amp;Restablecer valores predeterminados...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Export Log as Wor&amp;kbook...</source>
        <translation>Exportar registro como &amp;libro...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Did you really work a %1 hour<byte value="xd"/>
shift on %2?  I don&apos;t think so.</source>
        <translation>%2: ¿de verdad trabajaste un turno<byte value="xd"/>
de %1 horas?  No me lo creo.</translation>
    </message>
    <message>
        <source>OOPS!</source>
        <translation>¡UY!</translation>
    </message>
    <message>
        <source> Are you sure your entire work week was just a long<byte value="xd"/>
 happy lunch break?  If so, you have a cool job.<byte value="xd"/>
<byte value="xd"/>
 (Because Lunch Auto Deduction is enabled, your<byte value="xd"/>
 total so far for the week is less than 0 hours).</source>
        <translation> ¿Seguro que toda tu semana laboral fue solo una larga<byte value="xd"/>
 y feliz pausa para comer?  Si es así, menudo chollo.<byte value="xd"/>
<byte value="xd"/>
 (Como la deducción automática de la comida está activa,<byte value="xd"/>
 tu total de la semana va por debajo de 0 horas).</translation>
    </message>
    <message>
        <source>Hmmm...</source>
        <translation>Mmm...</translation>
    </message>
    <message>
        <source> Your overtime hours can&apos;t be greater than <byte value="xd"/>
 the total number of hours worked.  Keep in mind<byte value="xd"/>
 that you are supposed to be including overtime<byte value="xd"/>
 when entering your times for each day.</source>
        <translation> Tus horas extra no pueden superar <byte value="xd"/>
 el total de horas trabajadas.  Recuerda<byte value="xd"/>
 que las horas extra ya van incluidas<byte value="xd"/>
 en los horarios que anotas cada día.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been written, but it may not<byte value="xd"/>
survive a power cut: %2.</source>
        <translation>El archivo «%1» se ha escrito, pero quizá no<byte value="xd"/>
sobreviva a un corte de luz: %2.</translation>
    </message>
    <message>
        <source>No file can be made in the folder &quot;%1&quot;:<byte value="xd"/>
%2.</source>
        <translation>No se puede crear ningún archivo en la carpeta «%1»:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written:<byte value="xd"/>
%2.</source>
        <translation>No se pudo escribir el archivo «%1»:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read:<byte value="xd"/>
%2.</source>
        <translation>No se pudo leer el archivo «%1»:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be deleted:<byte value="xd"/>
%2.</source>
        <translation>No se pudo borrar el archivo «%1»:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The configuration file &quot;hrk.cfg&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>¡El archivo de configuración «hrk.cfg» está dañado!<byte value="xd"/>
Ahora se borrará y se creará uno nuevo,<byte value="xd"/>
y todo volverá a estar bien.<byte value="xd"/>
Vuelve a ejecutar el programa.<byte value="xd"/>
Se guarda una copia como «%1» en la misma carpeta.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will be deleted and a new one will be<byte value="xd"/>
created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>¡El archivo de sesión «hrk.ses» está dañado!<byte value="xd"/>
Se borrará y se creará uno nuevo,<byte value="xd"/>
y todo volverá a estar bien.<byte value="xd"/>
Vuelve a ejecutar el programa.<byte value="xd"/>
Se guarda una copia como «%1» en la misma carpeta.</translation>
    </message>
    <message>
        <source>The session file &quot;hrk.ses&quot; is corrupt!<byte value="xd"/>
It will now be deleted and a new one will<byte value="xd"/>
be created, making everything OK again.<byte value="xd"/>
Please try re-running the program.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>¡El archivo de sesión «hrk.ses» está dañado!<byte value="xd"/>
Ahora se borrará y se creará uno nuevo,<byte value="xd"/>
y todo volverá a estar bien.<byte value="xd"/>
Vuelve a ejecutar el programa.<byte value="xd"/>
Se guarda una copia como «%1» en la misma carpeta.</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Exportar registro como CSV</translation>
    </message>
    <message>
        <source>The week has not been saved.<byte value="xd"/>
</source>
        <translation>La semana no se ha guardado.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Week Not Saved</source>
        <translation>Semana sin guardar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entered<byte value="xd"/>
times, and apply your preferences now?<byte value="xd"/>
<byte value="xd"/>
This action will also update the weekly log<byte value="xd"/>
file if it is being used.</source>
        <translation>¿Seguro que quieres borrar todas las horas<byte value="xd"/>
anotadas y aplicar ahora tus preferencias?<byte value="xd"/>
<byte value="xd"/>
Esto también actualizará el archivo del registro<byte value="xd"/>
semanal si lo estás usando.</translation>
    </message>
    <message>
        <source>Confirm Clear</source>
        <translation>Confirmar borrado</translation>
    </message>
    <message>
        <source>You don&apos;t appear to have any log entries!</source>
        <translation>¡Parece que no tienes ninguna entrada en el registro!</translation>
    </message>
    <message>
        <source>File &quot;hrklog.txt&quot; Not Found!</source>
        <translation>¡No se encuentra el archivo «hrklog.txt»!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the time log?</source>
        <translation>¿Seguro que quieres borrar el registro?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the program to the <byte value="xd"/>
way it was before you used it for the first time?</source>
        <translation>¿Seguro que quieres dejar el programa como <byte value="xd"/>
estaba antes de usarlo por primera vez?</translation>
    </message>
    <message>
        <source>Reset EVERYTHING?</source>
        <translation>¿Restablecer TODO?</translation>
    </message>
    <message>
        <source>All program data has been cleared.  You may now<byte value="xd"/>
restart the program.</source>
        <translation>Se han borrado todos los datos del programa.  Ya puedes<byte value="xd"/>
volver a iniciarlo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>The file &quot;hrk.txt&quot; could not be found.</source>
        <translation>No se encuentra el archivo «hrk.txt».</translation>
    </message>
    <message>
        <source>File Not Found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>No Viewer Found</source>
        <translation>No hay visor</translation>
    </message>
    <message>
        <source>No viewer could be started to show the file<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
It can be opened from there with any text editor.</source>
        <translation>No se pudo abrir ningún visor para mostrar el archivo<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Puedes abrirlo ahí con cualquier editor de texto.</translation>
    </message>
    <message>
        <source>All text fields must contain an entry.</source>
        <translation>Todos los campos de texto deben tener un valor.</translation>
    </message>
    <message>
        <source>Blank Fields</source>
        <translation>Campos vacíos</translation>
    </message>
    <message>
        <source> Would you like to apply your preferences to the<byte value="xd"/>
 current weekly session?<byte value="xd"/>
<byte value="xd"/>
 If Yes is selected, ALL preferences will be applied<byte value="xd"/>
 right now, possibly resulting in the abrupt<byte value="xd"/>
 recalculation of your totals.</source>
        <translation> ¿Quieres aplicar tus preferencias a la<byte value="xd"/>
 semana en curso?<byte value="xd"/>
<byte value="xd"/>
 Si eliges Sí, se aplicarán TODAS las preferencias<byte value="xd"/>
 ahora mismo, y puede que tus totales<byte value="xd"/>
 se recalculen de golpe.</translation>
    </message>
    <message>
        <source>Update Current Session?</source>
        <translation>¿Actualizar la semana en curso?</translation>
    </message>
    <message>
        <source>Your Time Worked totals have been<byte value="xd"/>
recalculated.  Please take note<byte value="xd"/>
of your updated totals.</source>
        <translation>Tus totales de tiempo trabajado se han<byte value="xd"/>
recalculado.  Echa un vistazo<byte value="xd"/>
a tus nuevos totales.</translation>
    </message>
    <message>
        <source>Totals Updated</source>
        <translation>Totales actualizados</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder.</source>
        <translation>Chronoweekhourreckoner ya está abierto en esta carpeta.</translation>
    </message>
    <message>
        <source>The week could not be printed.</source>
        <translation>No se pudo imprimir la semana.</translation>
    </message>
    <message>
        <source>Print Week</source>
        <translation>Imprimir semana</translation>
    </message>
    <message>
        <source>The last action could not be finished:<byte value="xd"/>
%1.<byte value="xd"/>
The week is kept as it was before it.</source>
        <translation>La última acción no se pudo terminar:<byte value="xd"/>
%1.<byte value="xd"/>
La semana se queda como estaba antes.</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>archivo CSV</translation>
    </message>
    <message>
        <source>workbook</source>
        <translation>libro</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Exportar registro como libro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the program&apos;s own files.<byte value="xd"/>
Please choose another name for the %2.</source>
        <translation>«%1» es uno de los archivos del propio programa.<byte value="xd"/>
Elige otro nombre para el %2.</translation>
    </message>
    <message>
        <source>The time log &quot;hrklog.txt&quot; could not be read: line %1 should be %2.<byte value="xd"/>
No %3 was written.</source>
        <translation>No se pudo leer el registro «hrklog.txt»: la línea %1 debería ser %2.<byte value="xd"/>
No se escribió ningún %3.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
It is kept as it is, and the week begun now will not be saved in it.</source>
        <translation><byte value="xd"/>
Se conserva tal cual, y la semana empezada ahora no se guardará en él.</translation>
    </message>
    <message>
        <source>The folder for your data could not be made, so the program cannot start.<byte value="xd"/>
%1</source>
        <translation>No se pudo crear la carpeta de tus datos, así que el programa no puede iniciarse.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>there is no time log (hrklog.txt) in this folder</source>
        <translation>no hay ningún registro (hrklog.txt) en esta carpeta</translation>
    </message>
    <message>
        <source>hrklog.txt could not be read: %1</source>
        <translation>No se pudo leer hrklog.txt: %1</translation>
    </message>
    <message>
        <source>%1 is one of the program&apos;s own files; choose another name</source>
        <translation>%1 es uno de los archivos propios del programa; elige otro nombre</translation>
    </message>
    <message>
        <source>hrklog.txt, line %1: should be %2; no %3 was written</source>
        <translation>hrklog.txt, línea %1: debería ser %2; no se escribió ningún %3</translation>
    </message>
    <message>
        <source>there is no week to print: hrk.ses is not in this folder</source>
        <translation>no hay ninguna semana que imprimir: hrk.ses no está en esta carpeta</translation>
    </message>
    <message>
        <source>hrk.ses could not be read: %1</source>
        <translation>No se pudo leer hrk.ses: %1</translation>
    </message>
    <message>
        <source>hrk.ses is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.ses está dañado; no se imprimió nada y el archivo se dejó tal como está</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>hrk.cfg is corrupt; nothing was printed and the file was left as it is</source>
        <translation>hrk.cfg está dañado; no se imprimió nada y el archivo se dejó tal como está</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconocido %1</translation>
    </message>
    <message>
        <source>--%1 needs a FILE to write</source>
        <translation>--%1 necesita un archivo (FILE) que escribir</translation>
    </message>
    <message>
        <source>Chronoweekhourreckoner is already running in this folder,<byte value="xd"/>
as the copy of the user %1.</source>
        <translation>Chronoweekhourreckoner ya está abierto en esta carpeta,<byte value="xd"/>
como copia del usuario %1.</translation>
    </message>
    <message>
        <source>This folder&apos;s lock file &quot;%1&quot; is the user %2&apos;s, and this<byte value="xd"/>
user cannot take it: the program does not start here<byte value="xd"/>
while it is there.</source>
        <translation>El archivo de bloqueo «%1» de esta carpeta es del usuario %2,<byte value="xd"/>
y este usuario no puede tomarlo: el programa no se abre aquí<byte value="xd"/>
mientras esté ahí.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
A CLEAR ALL cut short may have logged the week shown already, so it<byte value="xd"/>
cannot be logged until the file can be read again.</source>
        <translation><byte value="xd"/>
Un BORRAR TODO interrumpido puede haber anotado ya la semana mostrada,<byte value="xd"/>
así que no se puede anotar hasta que el archivo vuelva a poder leerse.</translation>
    </message>
    <message>
        <source>The week shown had been logged already, by a CLEAR ALL<byte value="xd"/>
that was cut short. The week after it is shown now.</source>
        <translation>La semana mostrada ya estaba anotada en el registro, por un BORRAR TODO<byte value="xd"/>
que se interrumpió. Ahora se muestra la semana siguiente.</translation>
    </message>
    <message>
        <source>Week Already Logged</source>
        <translation>Semana ya anotada</translation>
    </message>
    <message>
        <source>It is not an ordinary file</source>
        <translation>No es un archivo corriente</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
    <message>
        <source>The weekly target file &quot;hrk.tgt&quot; is corrupt!<byte value="xd"/>
The target is 40 hours again until you set another<byte value="xd"/>
in the History window.<byte value="xd"/>
A copy of it is kept as &quot;%1&quot; in the same folder.</source>
        <translation>¡El archivo del objetivo semanal «hrk.tgt» está dañado!<byte value="xd"/>
El objetivo vuelve a ser de 40 horas hasta que fijes otro<byte value="xd"/>
en la ventana Historial.<byte value="xd"/>
Se guarda una copia como «%1» en la misma carpeta.</translation>
    </message>
    <message>
        <source>cannot open the window: </source>
        <translation>no se puede abrir la ventana: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>no hay pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached</source>
        <translation>no se puede acceder a la pantalla X %1</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>no hay pantalla Wayland (WAYLAND_DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be reached</source>
        <translation>no se puede acceder a la pantalla Wayland %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Keep Open</source>
        <translation>&amp;Dejar abierto</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>You should determine when these times typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Piensa cuándo suelen caer estas horas, antes o después del mediodía, y elige la opción adecuada.</translation>
    </message>
    <message>
        <source>You should determine when these events typically occur, before or after noon, and select the appropriate option.</source>
        <translation>Piensa cuándo suele ocurrir esto, antes o después del mediodía, y elige la opción adecuada.</translation>
    </message>
    <message>
        <source>If you know that you will never take a lunch break on a particular day, uncheck the box for that day.</source>
        <translation>Si sabes que un día concreto nunca paras a comer, desmarca la casilla de ese día.</translation>
    </message>
    <message>
        <source>If the length of your lunch breaks is fixed every week, you can enter the length here.</source>
        <translation>Si tus pausas para comer duran lo mismo cada semana, puedes anotar su duración aquí.</translation>
    </message>
    <message>
        <source>Here, you can choose how the calculations will be displayed in the &quot;Time Worked&quot; windows.</source>
        <translation>Aquí eliges cómo se muestran los cálculos en las casillas «Trabajado».</translation>
    </message>
    <message>
        <source>Shift Start AM</source>
        <translation>Entrada AM</translation>
    </message>
    <message>
        <source>Lunch Start AM</source>
        <translation>Comida AM</translation>
    </message>
    <message>
        <source>Lunch End AM</source>
        <translation>Regreso AM</translation>
    </message>
    <message>
        <source>Shift End AM</source>
        <translation>Salida AM</translation>
    </message>
    <message>
        <source>Shift Start PM</source>
        <translation>Entrada PM</translation>
    </message>
    <message>
        <source>Lunch Start PM</source>
        <translation>Comida PM</translation>
    </message>
    <message>
        <source>Lunch End PM</source>
        <translation>Regreso PM</translation>
    </message>
    <message>
        <source>Shift End PM</source>
        <translation>Salida PM</translation>
    </message>
    <message>
        <source>Mon&amp;day</source>
        <translation>&amp;Lunes</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Martes</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;iércoles</translation>
    </message>
    <message>
        <source>Th&amp;ursday</source>
        <translation>&amp;Jueves</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Viernes</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sábado</translation>
    </message>
    <message>
        <source>Sunda&amp;y</source>
        <translation>&amp;Domingo</translation>
    </message>
    <message>
        <source>AM/PM Defaults</source>
        <translation>AM/PM predeterminados</translation>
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
        <translation>Días de comida habituales</translation>
    </message>
    <message>
        <source>I take one or more unpaid lunch &amp;breaks per week.</source>
        <translation>Hago &amp;pausas no pagadas para comer.</translation>
    </message>
    <message>
        <source>You should select this option if you EVER take any lunch breaks.</source>
        <translation>Elige esta opción si ALGUNA VEZ paras a comer.</translation>
    </message>
    <message>
        <source>I &amp;never take any unpaid lunch breaks.</source>
        <translation>&amp;Nunca hago pausas no pagadas.</translation>
    </message>
    <message>
        <source>You should select this option if you NEVER take any lunch breaks.</source>
        <translation>Elige esta opción si NUNCA paras a comer.</translation>
    </message>
    <message>
        <source>Days Lunch Break Taken</source>
        <translation>Días con pausa para comer</translation>
    </message>
    <message>
        <source>Wage Calculation</source>
        <translation>Cálculo de la paga</translation>
    </message>
    <message>
        <source>Here, you can opt in or out of having the program calculate your approximate weekly pay.</source>
        <translation>Aquí decides si el programa calcula o no tu paga aproximada de la semana.</translation>
    </message>
    <message>
        <source>Calculate approximate weekly pay.</source>
        <translation>Calcular la paga aproximada.</translation>
    </message>
    <message>
        <source>Select this if you want the program to calculate your approximate pay for the week.</source>
        <translation>Elige esto si quieres que el programa calcule tu paga aproximada de la semana.</translation>
    </message>
    <message>
        <source>Don&apos;t calculate weekly pay.</source>
        <translation>No calcular la paga semanal.</translation>
    </message>
    <message>
        <source>Select this if you do not want the program to calculate your pay for the week.</source>
        <translation>Elige esto si no quieres que el programa calcule tu paga de la semana.</translation>
    </message>
    <message>
        <source>Hourly pay:</source>
        <translation>Por hora:</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate.</source>
        <translation>Anota tu paga por hora.</translation>
    </message>
    <message>
        <source>Enter your hourly pay rate here.</source>
        <translation>Anota aquí tu paga por hora.</translation>
    </message>
    <message>
        <source>Hourly pay</source>
        <translation>Paga por hora</translation>
    </message>
    <message>
        <source>Hourly overtime pay:</source>
        <translation>Por hora extra:</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate.</source>
        <translation>Anota tu paga por hora extra.</translation>
    </message>
    <message>
        <source>Enter your hourly overtime pay rate here.</source>
        <translation>Anota aquí tu paga por hora extra.</translation>
    </message>
    <message>
        <source>Hourly overtime pay</source>
        <translation>Paga por hora extra</translation>
    </message>
    <message>
        <source>Auto Deduct Lunch</source>
        <translation>Descontar la comida</translation>
    </message>
    <message>
        <source>Minutes to deduct per week:</source>
        <translation>Minutos por semana:</translation>
    </message>
    <message>
        <source>Minutes to deduct per week</source>
        <translation>Minutos a descontar por semana</translation>
    </message>
    <message>
        <source>Max Log File Size</source>
        <translation>Tamaño del registro</translation>
    </message>
    <message>
        <source>Max # of entries (weeks) to save:</source>
        <translation>Máx. de entradas (semanas):</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 - 59 are valid.</source>
        <translation>Se guardan las n entradas más recientes del registro, siendo n el número anotado aquí.  Valen los números del 0 al 59.</translation>
    </message>
    <message>
        <source>The n most recent log entries will be saved, n being the number entered here.  Numbers 0 to 59 are valid.</source>
        <translation>Se guardan las n entradas más recientes del registro, siendo n el número anotado aquí.  Valen los números 0 a 59.</translation>
    </message>
    <message>
        <source>Maximum number of log entries (weeks) to save</source>
        <translation>Número máximo de entradas del registro (semanas) a guardar</translation>
    </message>
    <message>
        <source>Time Entry Method</source>
        <translation>Forma de anotar las horas</translation>
    </message>
    <message>
        <source>&amp;Standard (12 hr.)</source>
        <translation>&amp;12 h (AM/PM)</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 12 hr. format.</source>
        <translation>Elige esto si quieres anotar las horas en formato de 12 h.</translation>
    </message>
    <message>
        <source>&amp;Military (24 hr.)</source>
        <translation>&amp;24 h</translation>
    </message>
    <message>
        <source>Select this if you want to enter times in 24 hr. format.</source>
        <translation>Elige esto si quieres anotar las horas en formato de 24 h.</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formato de visualización</translation>
    </message>
    <message>
        <source>Decima&amp;l (Hours)</source>
        <translation>De&amp;cimal (horas)</translation>
    </message>
    <message>
        <source>&amp;Hours / Minutes</source>
        <translation>&amp;Horas / minutos</translation>
    </message>
    <message>
        <source>All of these preferences will be applied to the next weekly session with every use of the CLEAR ALL button on the main screen.</source>
        <translation>Todas estas preferencias se aplicarán a la semana siguiente cada vez que uses el botón BORRAR TODO de la ventana principal.</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>CANC&amp;ELAR</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ACEPTAR</translation>
    </message>
</context>
<context>
    <name>PrintWeek</name>
    <message>
        <source>Print Week</source>
        <translation>Imprimir semana</translation>
    </message>
    <message>
        <source>Export Log as CSV</source>
        <translation>Exportar registro como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Log as Workbook</source>
        <translation>Exportar registro como libro</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;All files (*)</source>
        <translation>Libros de Excel (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Shift Start</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Lunch Start</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Lunch End</source>
        <translation>Regreso</translation>
    </message>
    <message>
        <source>Shift End</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Time Sheet %1 to %2</source>
        <translation>Hoja de horas del %1 al %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time Worked</source>
        <translation>Tiempo trabajado</translation>
    </message>
    <message>
        <source>Time Worked This Week:</source>
        <translation>Trabajado esta semana:</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Horas extra:</translation>
    </message>
    <message>
        <source>Pay Earned This Week:</source>
        <translation>Paga de esta semana:</translation>
    </message>
    <message>
        <source>Time Sheet</source>
        <translation>Hoja de horas</translation>
    </message>
    <message>
        <source>Week of %1 to %2</source>
        <translation>Semana: %1 – %2</translation>
    </message>
    <message>
        <source>Weekly Notes / Reminders:</source>
        <translation>Notas / recordatorios de la semana:</translation>
    </message>
    <message>
        <source> (continued)</source>
        <translation> (continuación)</translation>
    </message>
    <message>
        <source>Week Start</source>
        <translation>Semana desde</translation>
    </message>
    <message>
        <source>Week End</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Hours Worked</source>
        <translation>Horas trabajadas</translation>
    </message>
    <message>
        <source>Time Worked (h:mm)</source>
        <translation>Tiempo trabajado (h:mm)</translation>
    </message>
    <message>
        <source>Logged Total (hours)</source>
        <translation>Total registrado (horas)</translation>
    </message>
    <message>
        <source>Logged Total (h:mm)</source>
        <translation>Total registrado (h:mm)</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Time Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Not yet logged</source>
        <translation>Aún no registrada</translation>
    </message>
    <message>
        <source>Week Sum (hours)</source>
        <translation>Suma de la semana (horas)</translation>
    </message>
    <message>
        <source>Week Sum (h:mm)</source>
        <translation>Suma de la semana (h:mm)</translation>
    </message>
    <message>
        <source>Each week&apos;s row adds up its days with SUM beside the total the program logged. The two can differ: the program rounds each day to hundredths of an hour before it adds up the week, and takes the weekly lunch deduction off the total.</source>
        <translation>La fila de cada semana suma sus días con SUMA, junto al total que el programa registró. Ambos pueden diferir: el programa redondea cada día a centésimas de hora antes de sumar la semana y resta del total la deducción semanal del almuerzo.</translation>
    </message>
</context>
</TS>
