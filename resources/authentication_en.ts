<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>CLockoutMessageBox</name>
    <message>
        <location filename="../access/clockoutmessagebox.cpp" line="+13"/>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repeat in</source>
        <translation>Repeat in</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <location filename="../forms/cmainwindow.ui" line="+9"/>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
</TS>
