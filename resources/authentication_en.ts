<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>AccountNotice</name>
    <message>
        <source>%1 can be written by other users: the accounts it holds are ignored. Make it writable by its owner alone (chmod go-w %1) and start the console again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to the user %2, not to the user running the console: the accounts it holds are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account %1 in %2 has no usable password digest and cannot log in. Put a digest printed by &quot;quelmar --hash-password&quot; in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password digest of the account %1 in %2 is renewed: salted and slow (Argon2id) instead of MD5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account %1 uses a weak password digest (unsalted MD5) in %2, which the console cannot rewrite (%3). Renew it: put the digest printed by &quot;quelmar --hash-password&quot; in place of the old one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAuthentication</name>
    <message>
        <source>no new digest could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user name or password. Attempts left: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLockoutMessageBox</name>
    <message>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Three wrong passwords: login locked for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three wrong passwords: login locked for %1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>DigestRenewal</name>
    <message>
        <source>the old digest is no longer where it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HashPasswordCommand</name>
    <message>
        <source>Usage: %1 %2 (the password is read from the terminal or from standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ: no digest is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes: no digest is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password was given: no digest is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is empty: no digest is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No digest could be made (not enough memory?).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
