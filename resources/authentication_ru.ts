<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AccountNotice</name>
    <message>
        <source>%1 can be written by other users: the accounts it holds are ignored. Make it writable by its owner alone (chmod go-w %1) and start the console again.</source>
        <translation>Файл %1 доступен для записи другим пользователям: учётные записи из него не используются. Оставьте право записи только владельцу (chmod go-w %1) и запустите консоль снова.</translation>
    </message>
    <message>
        <source>%1 belongs to the user %2, not to the user running the console: the accounts it holds are ignored.</source>
        <translation>Файл %1 принадлежит пользователю %2, а не пользователю, запустившему консоль: учётные записи из него не используются.</translation>
    </message>
    <message>
        <source>The account %1 in %2 has no usable password digest and cannot log in. Put a digest printed by &quot;quelmar --hash-password&quot; in its place.</source>
        <translation>У учётной записи %1 в %2 нет пригодной свёртки пароля, войти под ней нельзя. Запишите на её место свёртку, выданную командой «quelmar --hash-password».</translation>
    </message>
    <message>
        <source>The password digest of the account %1 in %2 is renewed: salted and slow (Argon2id) instead of MD5.</source>
        <translation>Свёртка пароля учётной записи %1 в %2 обновлена: теперь с солью и медленная (Argon2id) вместо MD5.</translation>
    </message>
    <message>
        <source>The account %1 uses a weak password digest (unsalted MD5) in %2, which the console cannot rewrite (%3). Renew it: put the digest printed by &quot;quelmar --hash-password&quot; in place of the old one.</source>
        <translation>Учётная запись %1 хранит слабую свёртку пароля (MD5 без соли) в %2, а консоль не может перезаписать этот файл (%3). Обновите её: запишите вместо старой свёртки свёртку, выданную командой «quelmar --hash-password».</translation>
    </message>
</context>
<context>
    <name>CAuthentication</name>
    <message>
        <source>no new digest could be made</source>
        <translation>не удалось вычислить новую свёртку</translation>
    </message>
    <message>
        <source>Enter a user name.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Wrong user name or password. Attempts left: %1</source>
        <translation>Неверное имя пользователя или пароль. Осталось попыток: %1</translation>
    </message>
</context>
<context>
    <name>CLockoutMessageBox</name>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Three wrong passwords: login locked for %1 s</source>
        <translation>Три неверных пароля: вход закрыт на %1 с</translation>
    </message>
    <message>
        <source>Three wrong passwords: login locked for %1 min %2 s</source>
        <translation>Три неверных пароля: вход закрыт на %1 мин %2 с</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>DigestRenewal</name>
    <message>
        <source>the old digest is no longer where it was read</source>
        <translation>старой свёртки уже нет там, откуда она была прочитана</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>HashPasswordCommand</name>
    <message>
        <source>Usage: %1 %2 (the password is read from the terminal or from standard input)</source>
        <translation>Запуск: %1 %2 (пароль читается с терминала или со стандартного ввода)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Пароль: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Повторите пароль: </translation>
    </message>
    <message>
        <source>The two passwords differ: no digest is printed.</source>
        <translation>Пароли не совпадают: свёртка не выдана.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes: no digest is printed.</source>
        <translation>Пароль длиннее %1 байт: свёртка не выдана.</translation>
    </message>
    <message>
        <source>No password was given: no digest is printed.</source>
        <translation>Пароль не введён: свёртка не выдана.</translation>
    </message>
    <message>
        <source>The password is empty: no digest is printed.</source>
        <translation>Пароль пуст: свёртка не выдана.</translation>
    </message>
    <message>
        <source>No digest could be made (not enough memory?).</source>
        <translation>Не удалось вычислить свёртку (не хватает памяти?).</translation>
    </message>
</context>
</TS>
