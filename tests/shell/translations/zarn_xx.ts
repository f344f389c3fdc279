<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A pseudo-translation for the tests: a few texts in look-alike letters, so
     that a text shown from it cannot be mistaken for English; the rest is left
     out and reads in English. -->
<TS version="2.1" language="xx">
<context>
    <name>Zarn</name>
    <message>
        <source>English</source>
        <comment>LanguageName</comment>
        <translation>Ƥšéûðö</translation>
    </message>
    <message>
        <source>Throw dices, </source>
        <comment>DiceCaption</comment>
        <translation>Ŧĥŕôŵ ðîçéš, </translation>
    </message>
    <message>
        <source>Throw!</source>
        <comment>ThrowButton</comment>
        <translation>[Ŧĥŕôŵ!]</translation>
    </message>
    <message>
        <source>Choose dices to keep</source>
        <comment>ChooseDicesToKeep</comment>
        <translation>[Çĥôôšé ðîçéš ţô ķééþ]</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>MenuGame</comment>
        <translation>[&amp;Ĝâɱé]</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLanguage</comment>
        <translation>[&amp;Łâñĝûâĝé]</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>CheckButton</comment>
        <translation>[Çĥéçķ]</translation>
    </message>
</context>
</TS>
