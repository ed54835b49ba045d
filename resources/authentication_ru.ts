<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CLockoutMessageBox</name>
    <message>
        <location filename="../access/clockoutmessagebox.cpp" line="+13"/>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repeat in</source>
        <translation>Повтор через</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>seconds</source>
        <translation>сек.</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <location filename="../forms/cmainwindow.ui" line="+9"/>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
</context>
</TS>
