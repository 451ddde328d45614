<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Launcher</name>
    <message>
        <source>Chorewell could not start CWL: %1/CWL is missing or not a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorewell could not start CWL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorewell could not start CWL (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CWL ended before it was ready (%1).%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorewell cannot reach CWL: there is no D-Bus session bus.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorewell could not reach CWL.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
