<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BalancePicture</name>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says of a pan that holds nothing.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Left pan: %1.</source>
        <translation>Platillo izquierdo: %1.</translation>
    </message>
    <message>
        <source>Right pan: %1.</source>
        <translation>Platillo derecho: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n barrels</source>
        <translation>
            <numerusform>%n barril</numerusform>
            <numerusform>%n barriles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EquationFile</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 what went wrong.</extracomment>
        <translation>Al leer %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Line %1 holds a quoted value longer than 1 MB</source>
        <translation>La línea %1 contiene un valor entre comillas de más de 1 MB</translation>
    </message>
    <message>
        <source>TARVELON cannot read the file of equations</source>
        <translation>TARVELON no puede leer el archivo de ecuaciones</translation>
    </message>
</context>
<context>
    <name>EquationFileCheck</name>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line of the file, %2 what is wrong with it.</extracomment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>the quote opened here never closes: a closing quote (&quot;) is missing, and the rest of the file was read into this entry</source>
        <translation>las comillas abiertas aquí no se cierran nunca: falta una comilla de cierre (&quot;), y el resto del archivo se leyó en esta entrada</translation>
    </message>
    <message>
        <source>the quote opened on line %1 closes on line %2: a closing quote (&quot;) is missing? A value in quotes must end on its own line</source>
        <translation>las comillas abiertas en la línea %1 se cierran en la línea %2: ¿falta una comilla de cierre (&quot;)? Un valor entre comillas debe terminar en su propia línea</translation>
    </message>
    <message>
        <source>curly quotes (“ ”), as a word processor writes them, do not hold a text together: type straight double quotes (&quot;) instead</source>
        <translation>las comillas tipográficas (« » o “ ”), como las escribe un procesador de textos, no mantienen unido un texto: escriba en su lugar comillas rectas (&quot;)</translation>
    </message>
    <message>
        <source>a semicolon (;) does not separate values: put a comma between the values of a word problem, and each equation on a line of its own</source>
        <translation>un punto y coma (;) no separa valores: ponga una coma entre los valores de un problema y cada ecuación en su propia línea</translation>
    </message>
    <message>
        <source> (the equation holds two different letters: write it with one letter throughout, such as x)</source>
        <translation> (la ecuación tiene dos letras distintas: escríbala con una sola letra, por ejemplo x)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: for a decimal comma give the equation a line of its own or write a point, 2.5; an equation with another comma goes in double quotes)</source>
        <translation> (una coma termina un valor, así que esta línea se partió en varias entradas: para una coma decimal ponga la ecuación en su propia línea o escriba un punto, 2.5; una ecuación con otra coma va entre comillas)</translation>
    </message>
    <message>
        <source> (a comma ends a value, so this line was split into several entries: put an equation with a comma in double quotes)</source>
        <translation> (una coma termina un valor, así que esta línea se partió en varias entradas: ponga una ecuación con coma entre comillas)</translation>
    </message>
    <message>
        <source>the comma in &quot;%1,%2&quot; ends a value, so &quot;%2&quot; was read as an entry of its own: for a decimal comma give the entry a line of its own or write a point, 2.5</source>
        <translation>la coma de &quot;%1,%2&quot; termina un valor, así que &quot;%2&quot; se leyó como una entrada aparte: para una coma decimal ponga la entrada en su propia línea o escriba un punto, 2.5</translation>
    </message>
    <message>
        <source> (is there a comma in the text? Put the text in double quotes)</source>
        <translation> (¿hay una coma en el texto? Ponga el texto entre comillas)</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is not a number (the program would read it as %3)%4</source>
        <translation>Línea %1: la respuesta &quot;%2&quot; no es un número (el programa la leería como %3)%4</translation>
    </message>
    <message>
        <source>the word problem is cut off by the end of the file</source>
        <translation>el problema queda cortado por el final del archivo</translation>
    </message>
    <message>
        <source>The equation is not accepted</source>
        <translation>La ecuación no se acepta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read with a decimal comma, as %2</source>
        <translation>&quot;%1&quot; se lee con coma decimal, como %2</translation>
    </message>
    <message>
        <source>Line %1: the answer &quot;%2&quot; is read with a decimal comma, as %3</source>
        <translation>Línea %1: la respuesta &quot;%2&quot; se lee con coma decimal, como %3</translation>
    </message>
    <message>
        <source> (for a thousand or more, write the number without a comma: 1000)</source>
        <translation> (para mil o más, escriba el número sin coma: 1000)</translation>
    </message>
</context>
<context>
    <name>EquationFileEditorModel</name>
    <message>
        <source>A file of equations cannot hold a double quote (&quot;) inside a value: use single quotes (&apos;) instead</source>
        <translation>Un archivo de ecuaciones no puede contener comillas dobles (&quot;) dentro de un valor: use comillas simples (&apos;) en su lugar</translation>
    </message>
    <message>
        <source>Left out: a file holds at most 100 entries</source>
        <translation>Omitida: un archivo tiene como máximo 100 entradas</translation>
    </message>
</context>
<context>
    <name>EquationMessage</name>
    <message>
        <source>An equation must have an equals sign</source>
        <translation>Una ecuación debe tener un signo igual</translation>
    </message>
    <message>
        <source>An equation must have two sides.</source>
        <translation>Una ecuación debe tener dos miembros.</translation>
    </message>
    <message>
        <source>An equation must have only one equals sign.</source>
        <translation>Una ecuación solo puede tener un signo igual.</translation>
    </message>
    <message>
        <source>More than 10 unknowns</source>
        <translation>Más de 10 incógnitas</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>División entre 0</translation>
    </message>
    <message>
        <source>Brackets are incorrect</source>
        <translation>Los paréntesis no son correctos</translation>
    </message>
    <message>
        <source>This program cannot handle such large terms.</source>
        <translation>Este programa no puede trabajar con términos tan grandes.</translation>
    </message>
    <message>
        <source>This expression is too deeply nested.</source>
        <translation>Esta expresión tiene demasiados paréntesis anidados.</translation>
    </message>
    <message>
        <source>This number is too large.</source>
        <translation>Este número es demasiado grande.</translation>
    </message>
    <message>
        <source>This number is too small.</source>
        <translation>Este número es demasiado pequeño.</translation>
    </message>
    <message>
        <source>Terms are unlike</source>
        <translation>Los términos no son semejantes</translation>
    </message>
    <message>
        <source>Equation should contain a letter</source>
        <translation>La ecuación debe contener una letra</translation>
    </message>
    <message>
        <source>This program cannot handle more than one letter</source>
        <translation>Este programa solo trabaja con una letra</translation>
    </message>
    <message>
        <source>Lefthand side is not linear</source>
        <translation>El miembro izquierdo no es lineal</translation>
    </message>
    <message>
        <source>Righthand side is not linear</source>
        <translation>El miembro derecho no es lineal</translation>
    </message>
    <message>
        <source>Equation should contain only 1 letter</source>
        <translation>La ecuación solo debe contener una letra</translation>
    </message>
    <message>
        <source>This equation is an identity</source>
        <translation>Esta ecuación es una identidad</translation>
    </message>
    <message>
        <source>This equation is a contradiction</source>
        <translation>Esta ecuación no tiene solución</translation>
    </message>
    <message>
        <source>This program cannot handle such large numbers</source>
        <translation>Este programa no puede trabajar con números tan grandes</translation>
    </message>
    <message>
        <source>%1 is not a coefficient</source>
        <translation>%1 no es un coeficiente</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>Missing operand after %1</source>
        <translation>Falta un término después de %1</translation>
    </message>
    <message>
        <source>Invalid character %1</source>
        <translation>Carácter no válido: %1</translation>
    </message>
    <message>
        <source>Invalid number: %1</source>
        <translation>Número no válido: %1</translation>
    </message>
    <message>
        <source>Invalid string: %1</source>
        <translation>Secuencia no válida: %1</translation>
    </message>
    <message>
        <source>Invalid %1 sign</source>
        <extracomment>%1 is an operator such as + or *.</extracomment>
        <translation>Signo %1 mal colocado</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a control&apos;s name, then its shortcut</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation>TARVELON – modo de investigación</translation>
    </message>
    <message>
        <source>The log file %1 is in use by another copy of TARVELON.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>Otra copia de TARVELON está usando el registro %1.
Esta copia escribe su registro en %2, en la misma carpeta.</translation>
    </message>
    <message>
        <source>The log file %1 belongs to another user, or others may change it.
This copy writes its log to %2 in the same folder.</source>
        <extracomment>%1 and %2 are file names in the same folder.</extracomment>
        <translation>El registro %1 pertenece a otro usuario, o otros pueden modificarlo.
Esta copia escribe su registro en %2, en la misma carpeta.</translation>
    </message>
</context>
<context>
    <name>LogReader</name>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes; reading stopped there</source>
        <translation>
            <numerusform>la línea %1 tiene más de %n byte; la lectura se detuvo ahí</numerusform>
            <numerusform>la línea %1 tiene más de %n bytes; la lectura se detuvo ahí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the logfile could not be read and were skipped; the first is line %1.</source>
        <extracomment>%1 is the number of the first line skipped; the English singular reads &quot;1 line of the logfile could not be read and was skipped: line %1.&quot;</extracomment>
        <translation>
            <numerusform>No se pudo leer %n línea del registro y se ha omitido: la línea %1.</numerusform>
            <numerusform>No se pudieron leer %n líneas del registro y se han omitido; la primera es la línea %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Guess</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Quitar pesas</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Quitar barriles</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is not correct</source>
        <translation>%1 no es correcto</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <translation>No puedes restar %1.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <translation>
            <numerusform>No puedes quitar %1 barril.</numerusform>
            <numerusform>No puedes quitar %1 barriles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can&apos;t take off %1 barrels</source>
        <comment>with a fraction</comment>
        <extracomment>A count with a fraction, such as 0.5 or 2.5. Its whole part picks the form (0 for 0.5, 2 for 2.5): give each form the word a count with a fraction takes in your language.</extracomment>
        <translation>
            <numerusform>No puedes quitar %1 barriles.</numerusform>
            <numerusform>No puedes quitar %1 barriles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingPlayer</name>
    <message>
        <source>recordings are not available in this build of TARVELON</source>
        <translation>las grabaciones no están disponibles en esta versión de TARVELON</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You have successfully completed
TARVELON up to level %1.</source>
        <translation>Has completado con éxito
TARVELON hasta el nivel %1.</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Step    Time   Action</source>
        <extracomment>The script&apos;s heading: keep each word over its column (step 8 characters, time 7).</extracomment>
        <translation>Paso    Tiempo Acción</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>End</source>
        <extracomment>The replay&apos;s last section: the end of the log.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Replay: </source>
        <translation>Reproducción: </translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Fecha desconocida</translation>
    </message>
</context>
<context>
    <name>SessionLog</name>
    <message>
        <source>Trying to write to %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Al escribir en %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot write the research log</source>
        <translation>TARVELON no puede escribir el registro de investigación</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Al leer %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>TARVELON cannot read its settings</source>
        <translation>TARVELON no puede leer su configuración</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>TARVELON Research Mode</source>
        <translation>TARVELON – modo de investigación</translation>
    </message>
    <message>
        <source>Enter your class:</source>
        <translation>Escribe tu clase:</translation>
    </message>
    <message>
        <source>Enter your name(s):</source>
        <translation>Escribe tu nombre (o vuestros nombres):</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message numerus="yes">
        <source>Too long: at most %n characters fit in this box.</source>
        <extracomment>A typed text longer than its box; %n is how many characters the box takes.</extracomment>
        <translation>
            <numerusform>Demasiado largo: en esta casilla cabe como máximo %n carácter.</numerusform>
            <numerusform>Demasiado largo: en esta casilla caben como máximo %n caracteres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>TARVELON teaches the solving and the setting up of linear equations. It begins with balance puzzles, where barrels of unknown weight and known weights are taken off both pans until one barrel balances the weights, leads through 18 levels to equations in symbols, and ends with word problems that are first written as an equation and then solved. Every step is checked, and the score decides the level.

Released under the MIT License.</source>
        <translation>TARVELON enseña a plantear y resolver ecuaciones de primer grado. Empieza con balanzas, de cuyos dos platillos se quitan barriles de peso desconocido y pesas conocidas hasta que un solo barril equilibra las pesas; lleva, a lo largo de 18 niveles, a las ecuaciones con letras, y termina con problemas que primero se plantean como ecuación y después se resuelven. Cada paso se comprueba, y la puntuación decide el nivel.

Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>About TARVELON</source>
        <translation>Acerca de TARVELON</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPicture</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation>Halla el valor de la incógnita</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Add to both sides</source>
        <translation>Sumar a los dos miembros</translation>
    </message>
    <message>
        <source>Subtract from both sides</source>
        <translation>Restar a los dos miembros</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Model the problem with an equation</source>
        <translation>Plantea el problema con una ecuación</translation>
    </message>
    <message>
        <source>Enter your equation</source>
        <translation>Escribe tu ecuación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your equation: %1</source>
        <translation>Tu ecuación: %1</translation>
    </message>
</context>
<context>
    <name>tarvelon::AlgebraPictureModel</name>
    <message>
        <source>Find the value of the unknown</source>
        <translation>Halla el valor de la incógnita</translation>
    </message>
    <message>
        <source>Solve the problem using an equation</source>
        <translation>Resuelve el problema con una ecuación</translation>
    </message>
    <message>
        <source>Level %1 - %2</source>
        <extracomment>The window&apos;s title: the level, then what the learner does.</extracomment>
        <translation>Nivel %1 – %2</translation>
    </message>
    <message>
        <source>For example: 5, %1, 2%1</source>
        <extracomment>%1 is the unknown&apos;s letter.</extracomment>
        <translation>Por ejemplo: 5, %1, 2%1</translation>
    </message>
    <message>
        <source>What is the value of the unknown?</source>
        <translation>¿Cuál es el valor de la incógnita?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePicture</name>
    <message>
        <source>Find the weight of a barrel</source>
        <translation>Halla el peso de un barril</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Take off barrels</source>
        <translation>Quitar barriles</translation>
    </message>
    <message>
        <source>Subtract from both pans</source>
        <translation>Quitar de los dos platillos</translation>
    </message>
    <message>
        <source>Take off weights</source>
        <translation>Quitar pesas</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>tarvelon::BalancePictureModel</name>
    <message>
        <source>Level %1 - Find the weight of a barrel</source>
        <translation>Nivel %1 – Halla el peso de un barril</translation>
    </message>
    <message>
        <source>What is the weight of a barrel?</source>
        <translation>¿Cuánto pesa un barril?</translation>
    </message>
    <message>
        <source>How many kilos?</source>
        <translation>¿Cuántos kilos?</translation>
    </message>
    <message>
        <source>How many barrels?</source>
        <translation>¿Cuántos barriles?</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>You can&apos;t take off %1kg</source>
        <translation>No puedes quitar %1 kg.</translation>
    </message>
    <message>
        <source>You can&apos;t subtract %1</source>
        <comment>balance: an amount that cannot be taken off both pans</comment>
        <translation>No puedes quitar %1 de los dos platillos.</translation>
    </message>
    <message>
        <source>5 is 5kg, b is a barrel, 2b is 2 barrels</source>
        <extracomment>The prompt for subtracting from both pans: a number is kilograms, b a barrel.</extracomment>
        <translation>5 son 5 kg, b es un barril, 2b son 2 barriles</translation>
    </message>
</context>
<context>
    <name>tarvelon::EnterEquationDialog</name>
    <message>
        <source>Enter your equation</source>
        <translation>Escribe tu ecuación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tarvelon::EntryPanelWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tarvelon::EquationFileEditor</name>
    <message>
        <source>Make a file of equations</source>
        <translation>Crear un archivo de ecuaciones</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Equation or text</source>
        <translation>Ecuación o texto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>As the game plays it</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Entries of the file</source>
        <translation>Entradas del archivo</translation>
    </message>
    <message>
        <source>Add an equation</source>
        <translation>Añadir una ecuación</translation>
    </message>
    <message>
        <source>Add a word problem</source>
        <translation>Añadir un problema</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The file has changes that are not saved. Close anyway?</source>
        <translation>El archivo tiene cambios sin guardar. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Word problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Level %1, answer %2</source>
        <translation>Nivel %1, respuesta %2</translation>
    </message>
    <message>
        <source>Not played as written</source>
        <translation>No se juega tal como está escrito</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>New file: %1</source>
        <translation>Archivo nuevo: %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Saved as %1; the rows marked in red will not be played as written</source>
        <translation>Guardado como %1; las filas en rojo no se jugarán tal como están escritas</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save the file of equations</source>
        <translation>Guardar el archivo de ecuaciones</translation>
    </message>
    <message>
        <source>Open a file of equations</source>
        <translation>Abrir un archivo de ecuaciones</translation>
    </message>
    <message>
        <source>Opened %1, entries: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the number of its entries.</extracomment>
        <translation>%1 abierto, entradas: %2</translation>
    </message>
    <message>
        <source>Try it starts from the main menu: finish or close the puzzle or dialog that is open first</source>
        <translation>«Probar» empieza desde el menú principal: termine o cierre primero el problema o el diálogo abierto</translation>
    </message>
</context>
<context>
    <name>tarvelon::GetDirDialog</name>
    <message>
        <source>Select directory</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>This session will be logged for research purposes.</source>
        <translation>Esta sesión se registrará con fines de investigación.</translation>
    </message>
    <message>
        <source>Please select a directory where the logfile can be stored:</source>
        <translation>Elige la carpeta donde se guardará el registro:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuModel</name>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Resolver un ejercicio</translation>
    </message>
    <message>
        <source>Puzzle %1 / %2</source>
        <extracomment>The main menu&apos;s first button while a file of equations is played: puzzle 3 of 10.</extracomment>
        <translation>Ejercicio %1 / %2</translation>
    </message>
    <message>
        <source>Get File of Equations</source>
        <translation>Abrir un archivo de ecuaciones</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Archivos de texto)|*.txt</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainMenuWindow</name>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Solve a puzzle</source>
        <translation>Resolver un ejercicio</translation>
    </message>
    <message>
        <source>Enter an equation</source>
        <translation>Escribir una ecuación</translation>
    </message>
    <message>
        <source>Get a file of equations</source>
        <translation>Abrir un archivo de ecuaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>+ or Page Up: higher level; - or Page Down: lower level</source>
        <translation>+ o Re Pág: nivel superior; − o Av Pág: nivel inferior</translation>
    </message>
    <message>
        <source>Change the level with + and - or Page Up and Page Down</source>
        <translation>Cambia el nivel con + y − o con Re Pág y Av Pág</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>The level rises and falls with your score</source>
        <translation>El nivel sube y baja con tu puntuación</translation>
    </message>
    <message>
        <source>Make a file of equations</source>
        <translation>Crear un archivo de ecuaciones</translation>
    </message>
</context>
<context>
    <name>tarvelon::MainWindow</name>
    <message>
        <source>TARVELON</source>
        <translation>TARVELON</translation>
    </message>
</context>
<context>
    <name>tarvelon::RecordingPane</name>
    <message>
        <source>Recording</source>
        <extracomment>%1 is the codes file&apos;s path, %2 what is wrong with it.
----------
%1 is the codes file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Sound only</source>
        <translation>Solo sonido</translation>
    </message>
    <message>
        <source>Play or pause the recording</source>
        <translation>Reproducir o pausar la grabación</translation>
    </message>
    <message>
        <source>Position in the recording</source>
        <translation>Posición en la grabación</translation>
    </message>
    <message>
        <source>Time in the recording</source>
        <translation>Tiempo en la grabación</translation>
    </message>
    <message>
        <source>In step with the replay</source>
        <translation>Sincronizada con la reproducción</translation>
    </message>
    <message>
        <source>In step, the recording follows the replay and its slider moves the replay</source>
        <translation>Sincronizada, la grabación sigue a la reproducción y su control deslizante mueve la reproducción</translation>
    </message>
    <message>
        <source>Sync here</source>
        <translation>Sincronizar aquí</translation>
    </message>
    <message>
        <source>Sync here: this moment of the recording is the entry the replay stands on</source>
        <translation>Sincronizar aquí: este momento de la grabación es la entrada en la que está la reproducción</translation>
    </message>
    <message>
        <source>The recording %1 was not found. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path.</extracomment>
        <translation>No se encontró la grabación %1. La reproducción continúa sin ella.</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Aquí no se pueden reproducir grabaciones: %1</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Grabación: %1</translation>
    </message>
    <message>
        <source>The recording %1 cannot be played: %2. The replay goes on without it.</source>
        <extracomment>%1 is the recording&apos;s path, %2 the media framework&apos;s reason.</extracomment>
        <translation>No se puede reproducir la grabación %1: %2. La reproducción continúa sin ella.</translation>
    </message>
    <message>
        <source>The recording&apos;s place beside the log could not be kept in %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la ubicación de la grabación junto al registro en %1: %2</translation>
    </message>
    <message>
        <source>Codes marked in the recording</source>
        <translation>Códigos marcados en la grabación</translation>
    </message>
    <message>
        <source>Click a mark to select it, drag it to move it, Delete removes it</source>
        <translation>Haz clic en una marca para elegirla, arrástrala para moverla; Supr la borra</translation>
    </message>
    <message>
        <source>One frame back</source>
        <translation>Un fotograma atrás</translation>
    </message>
    <message>
        <source>One frame on</source>
        <translation>Un fotograma adelante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>The codes in %1 cannot be read: %2. They are left as they are.</source>
        <translation>No se pueden leer los códigos de %1: %2. Se dejan como están.</translation>
    </message>
    <message>
        <source>The replay runs on the log&apos;s own time, 0.864 s per 100 units; the calibration %1 is kept for a tape counter.</source>
        <extracomment>%1 is the clock calibration (seconds per 100 log units) the replay keeps for a tape.</extracomment>
        <translation>La reproducción sigue el tiempo propio del registro, 0,864 s por cada 100 unidades; la calibración %1 se conserva para un contador de cinta.</translation>
    </message>
    <message>
        <source>The recording begins after this moment of the replay (%1 before its start).</source>
        <extracomment>%1 is a moment of the recording, h:mm:ss.t.</extracomment>
        <translation>La grabación empieza después de este momento de la reproducción (%1 antes de su inicio).</translation>
    </message>
    <message>
        <source>The recording ended at %1; the replay is %2 past its end.</source>
        <translation>La grabación termina en %1; la reproducción va %2 después de su final.</translation>
    </message>
    <message>
        <source>The recording has no picture for %1.</source>
        <translation>La grabación no tiene imagen para %1.</translation>
    </message>
    <message>
        <source>The picture is of %1: the recording has no picture for %2.</source>
        <extracomment>%1 is the moment the frame on screen shows, %2 the moment asked for.</extracomment>
        <translation>La imagen es de %1: la grabación no tiene imagen para %2.</translation>
    </message>
    <message>
        <source>Mark this moment: %1</source>
        <extracomment>%1 is a code of the researcher&apos;s list.</extracomment>
        <translation>Marcar este momento: %1</translation>
    </message>
    <message>
        <source>Note…</source>
        <translation>Nota…</translation>
    </message>
    <message>
        <source>A note on the selected mark</source>
        <translation>Una nota sobre la marca elegida</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the selected mark</source>
        <translation>Borrar la marca elegida</translation>
    </message>
    <message>
        <source>Codes…</source>
        <translation>Códigos…</translation>
    </message>
    <message>
        <source>The list of codes and their keys</source>
        <translation>La lista de códigos y sus teclas</translation>
    </message>
    <message>
        <source>A note on &quot;%1&quot;:</source>
        <extracomment>%1 is the mark&apos;s code.</extracomment>
        <translation>Una nota sobre «%1»:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The codes, the first on key 1, the next on key 2 and so on, separated by semicolons:</source>
        <translation>Los códigos, el primero en la tecla 1, el siguiente en la tecla 2 y así sucesivamente, separados por punto y coma:</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>The codes could not be kept in %1: %2</source>
        <translation>No se pudieron guardar los códigos en %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it did not open within %n seconds</source>
        <translation>
            <numerusform>no se abrió en %n segundo</numerusform>
            <numerusform>no se abrió en %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tarvelon::Replay</name>
    <message>
        <source>Replay Menu</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>   #        Time     Puzzle</source>
        <translation>   #        Tiempo   Ejercicio</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Find text in the log</source>
        <translation>Buscar texto en el registro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open a log file</source>
        <translation>Abrir un registro</translation>
    </message>
    <message>
        <source>Show the script</source>
        <translation>Mostrar el guion</translation>
    </message>
    <message>
        <source>Quit the replay</source>
        <translation>Salir de la reproducción</translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation>Número de ejercicio</translation>
    </message>
    <message>
        <source>Time on the puzzle</source>
        <translation>Tiempo dedicado al ejercicio</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>%1: double-click or %2 to calibrate</source>
        <translation>%1: doble clic o %2 para calibrar</translation>
    </message>
    <message>
        <source>Video…</source>
        <translation>Vídeo…</translation>
    </message>
    <message>
        <source>Close the recording</source>
        <translation>Cerrar la grabación</translation>
    </message>
    <message>
        <source>Recordings cannot be played here: %1</source>
        <translation>Aquí no se pueden reproducir grabaciones: %1</translation>
    </message>
    <message>
        <source>Open a class recording beside the replay</source>
        <translation>Abrir una grabación de la clase junto a la reproducción</translation>
    </message>
    <message>
        <source>Open a class recording</source>
        <translation>Abrir una grabación de la clase</translation>
    </message>
    <message>
        <source>Recordings|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|All files|*</source>
        <extracomment>The file chooser&apos;s filter: each description, then | and its patterns split by ;.</extracomment>
        <translation>Grabaciones|*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.ogv;*.avi;*.mts;*.m2ts;*.ts;*.mp3;*.m4a;*.ogg;*.opus;*.wav|Todos los archivos|*</translation>
    </message>
</context>
<context>
    <name>tarvelon::ReplayModel</name>
    <message>
        <source>Open a logfile</source>
        <translation>Abrir un registro</translation>
    </message>
    <message>
        <source>(Textfiles)|*.txt</source>
        <extracomment>The file chooser&apos;s filter: the description in brackets, then | and the pattern.</extracomment>
        <translation>(Archivos de texto)|*.txt</translation>
    </message>
    <message>
        <source>Trying to read %1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the log&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Al leer %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Replay Menu</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>The logfile could not be read to its end: %1.</source>
        <translation>No se pudo leer el registro hasta el final: %1.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>LogTime Calibration Factor</source>
        <translation>Factor de calibración del tiempo del registro</translation>
    </message>
    <message>
        <source>LogTime Calibration</source>
        <translation>Calibración del tiempo del registro</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Velocidad del reloj</translation>
    </message>
    <message>
        <source>Tape Counter Calibration Factor</source>
        <translation>Factor de calibración del contador de cinta</translation>
    </message>
    <message>
        <source>Tape Calibration</source>
        <translation>Calibración de la cinta</translation>
    </message>
    <message>
        <source>Start of Tape Counter</source>
        <translation>Inicio del contador de cinta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>¿Qué quieres buscar?</translation>
    </message>
    <message>
        <source>Find text in logfile</source>
        <translation>Buscar texto en el registro</translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n entries and was cut after entry %n: line %1. The rest is not replayed.</source>
        <extracomment>%n is the largest number of entries replayed, %1 the line of the last one replayed.</extracomment>
        <translation>
            <numerusform>El registro tiene más de %n entrada y se ha cortado tras la entrada %n: línea %1. El resto no se reproduce.</numerusform>
            <numerusform>El registro tiene más de %n entradas y se ha cortado tras la entrada %n: línea %1. El resto no se reproduce.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The logfile holds more than %n sections; from entry %1 on they are replayed as part of section %n.</source>
        <extracomment>%n is the largest number of sections, %1 the entry from which on all is replayed in the last.</extracomment>
        <translation>
            <numerusform>El registro tiene más de %n parte; desde la entrada %1, todo se reproduce dentro de la parte %n.</numerusform>
            <numerusform>El registro tiene más de %n partes; desde la entrada %1, todo se reproduce dentro de la parte %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>TARVELON cannot read the log</source>
        <translation>TARVELON no puede leer el registro</translation>
    </message>
</context>
<context>
    <name>tarvelon::ScriptForm</name>
    <message>
        <source>Script</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Simplificar</translation>
    </message>
</context>
</TS>
