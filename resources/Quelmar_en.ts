<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AVECONTROL_command</name>
    <message>
        <source>AVE control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled AVE control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New AVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual AVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Too many alarm commands wait to run: %1 is not run for this alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm command %1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm command %1 did not end within %2 s and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm command %1 ended abnormally: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm command %1 ended with exit status %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmFamily</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmIndicator</name>
    <message>
        <source>Unacknowledged alarms; click to open the alarm panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmJournal</name>
    <message>
        <source>Cannot write the alarm journal %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the alarm state file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm state file %1 is larger than %2 bytes and was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the alarm state file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm state file %1 is damaged (%2); the alarms active before the start are not listed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active alarms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active alarms: %1, not acknowledged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Master channel changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency difference of channel %1 beyond its limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device temperature outside its band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External 1PPS lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message log not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter log not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the master channel changed to channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the master channel changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device lost its synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 lost its signal or reports an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device does not answer (no status record for %1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frequency difference of channel %1 is %2, beyond its limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device temperature is %1 °C, outside its band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the external 1PPS is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>journal records missing from the download: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the message log cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parameter log cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data files cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not acknowledged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning raised: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm raised: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning cleared: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm cleared: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning acknowledged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm acknowledged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still active since %1, from before the start: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoConnectForm</name>
    <message>
        <source>Auto connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse ports at every program start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvePage</name>
    <message>
        <source>Invalid value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVE should be between -1.0e-9 and 1.0e-9 with step 1.0e-21.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device already has these AVE values: they were not sent again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelNames</name>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigNote</name>
    <message>
        <source>%1 = %2 is outside %3; %4 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a number; %3 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3: the frequency modulation is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file %1 has lines that cannot be read; the original is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file %1 has lines that cannot be read, and no copy of it could be made (%2): it will not be rewritten at exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is none of %3; %4 is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectDialog</name>
    <message>
        <source>Device connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update and connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse ports at every program start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleCore</name>
    <message>
        <source>Program started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics endpoint: http://%1/metrics and http://%1/status (read only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be written back to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPage</name>
    <message>
        <source>No connection to the device: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s values have not been read yet: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value entered: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DATETIME_command</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and date on device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and date on computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time (date) on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New time and date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a shift from
the computer time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>Last update: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date entered is more than 99 years from the computer&apos;s clock: it cannot be shown as a shift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s clock takes dates from %1 to %2: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device clock already shows this time: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>No desktop notification service answers (%1): alarms are shown in the console only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceNames</name>
    <message>
        <source>Korvel-Tarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel-TarvoM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceState</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCHING mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGING mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reply from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the device: port %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the device...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryGuard</name>
    <message>
        <source>%1 can be from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: an empty field was not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: &quot;%4&quot; was not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: correct the entry. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FREQDIFFlim_command</name>
    <message>
        <source>RFDEG limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreqDiffLimitPage</name>
    <message>
        <source>Frequency difference limit value should be between 1e-13 and 1e-8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphDataFile</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the data file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphDataReader</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessService</name>
    <message>
        <source>The configuration %1 names no port (Settings/COM) and the search of every port is off (Settings/AnalyseAtStart=0): there is no device to poll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelmar %1 without windows, configuration %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not answer: the values reported are out of date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpFamily</name>
    <message>
        <source>The help file %1 is missing from the installed help folder: the user guide in this language is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Отсутствует файл справки %1,
файл будет создан автоматически,
часть справочной информации может быть недоступна</source>
        <translation> The help file %1 is missing,
it will be created automatically,
some help information may be unavailable</translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Справочная информация недоступна! 
 Нет доступа к папке %1</source>
        <translation> Help information is unavailable! 
 No access to the folder %1</translation>
    </message>
    <message>
        <source>The user guide %1 could not be registered: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 is missing: the user guide cannot show its pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>RurodovTarvo. User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Пред</source>
        <translation>&lt;&lt; Prev</translation>
    </message>
    <message>
        <source>След &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>Time (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tau (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TIE rms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MTIE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>RurodovTarvo. History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 24 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD and RFDEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal temperature, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency stability of RFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averaging time τ, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range ends before it begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range is longer than %1 days; choose a shorter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the data files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These data files could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range holds more than %1 samples; only the first %1 were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing the stability...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIE rms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export frequency data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency data (*.txt *.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples: %1, gaps: %2, files: %3; lines skipped: %4, cut short: %5; days without a file: %6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceLocale</name>
    <message>
        <source>en_GB</source>
        <extracomment>The locale name of the language of this catalogue (ru_RU for Russian): the month names of the dates shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JOURNAL_command</name>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear journal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Switching on unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing signal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing signal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing signal 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing signal 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLL - on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 1 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 2 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 3 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 4 in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 1 is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 2 is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 3 is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 4 is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLL - off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. offset is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC2 is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC1 is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time is changed (before)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time is changed (after)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC power is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC power is disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC power in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC power in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band 10000 Hz - on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band 10 Hz - on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band 3 Hz - on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase jump exceeds limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS synch. - start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS synch. - finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. trend value is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit on freq. diff. changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLL parameters are changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. sample is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change weight coeffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight coeffs error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change 10ms freq. limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samp. filtering is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samp. filtering is OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Tau for filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set interval of diff-tion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS sync. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start phase correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop phase correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase  corr. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero phase moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invasion enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invasion disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change master signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User from front panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit local program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. diff. exceeds lim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR sign. detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No input signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltmeter measuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC writing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bus error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSA reading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control unit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS counter reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS config. reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECK CNF1PPS read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time is out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero weight coeffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal inclusion started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal inclusion finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalPage</name>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist. 
Would you like to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully loaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded, %1 of %2 records missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will erase the journal in the device.

Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the folder for the journal file: nothing was downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to show the journal is set up on this computer. The file is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkMessages</name>
    <message>
        <source>Looking for devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection is stopped by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the device, commands not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer five status reads in a row: the link to it is lost, searching again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no 0x01 at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC1(coarce) = </source>
        <translation>DAC1 (coarse) = </translation>
    </message>
    <message>
        <source>DAC2(fine) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command has been applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set mode command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include channel command was successfully applied (channel %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include channel command has failed (channel %1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command failed! remove channel%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel status has been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel status command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New offset applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New frequency offset command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New frequency drift applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New frequency drift command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New limit applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New limit command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase correction is started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase correction is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth steering is started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t apply steering. Steering is in progress already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong offset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong fdaq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth steering is aborted by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth steering is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External 1PPS is not available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS delay is %1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time command failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New date applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New time applied: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new PID factors command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to factory settings command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to factory settings command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new AVE command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get AVE command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read AVE permission command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new AVE status command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK checksum! getDeviceInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number change command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number change command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device announced %1 journal records; the first %2 are loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History has been downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 journal records did not arrive and are missing from the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History cleared successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read DETECT failed, message length = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ADJ_CMD_STATE failed, message length = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ADJ_STATE failed, message length = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read VAR_STRUCT failed, message length = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no PLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no Reservation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! The initial analysis of signals isn&apos;t ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! The new master isn&apos;t a reserve signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! Numbers of the old and new master are equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set master channel command has failed! Error in number of a channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new PID factors command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new AVE command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get AVE command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read AVE permission command has failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new AVE status command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the port %1: %2. Serial ports belong to the group dialout: the user must be a member of it (sudo adduser $USER dialout, then log in again).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable synchronization command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable synchronization command was successfully applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable synchronization command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable synchronization command has failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVE %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization is finished, delay is %1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed in attempt # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device answered (ports tried: %1); the search goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>synchronization on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new frequency offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new frequency drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smooth correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new RFDEG limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>synchronization to the external 1PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the 1PPS offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the device clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new qualification intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>journal download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>journal clearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel group membership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new master channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new AVE values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the AVE values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the AVE permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVE permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the FLL state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new PID factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading of the temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new channel priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>return to factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reported a temperature of %1 °C, outside what it can measure (%2 to %3 °C): the reading is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reported a voltage of %1 V, outside what it can measure (%2 to %3 V): the reading is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (×%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The identification reply from %1 came later than %2 ms after the request: it is not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No complete identification reply from %1 (%2 of %3 bytes): the reply was cut short or came too late.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFamily</name>
    <message>
        <source>Leave developer mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV@1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time offset to external 1PPS (ns):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rurodoving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLL state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to factory settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will reset some parameters to factory settings. The following parameter values will be set to:
- proportional PID factor to 0.2; 
- integral PID factor to 0.2; 
- derivative PID factor to 0; 
- RFDEG limit to 1e-11. 

Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the device: factory settings are not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page address &quot;%1&quot; is not a web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page %1 could not be opened in a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the console stops it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving developer mode stops it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Cannot write the message log %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagePane</name>
    <message>
        <source>Smooth Correction is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Offset Correction is in progress...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsEndpoint</name>
    <message>
        <source>The metrics address &quot;%1&quot; is not an address and a port (such as 127.0.0.1:9741): the metrics endpoint is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metrics endpoint cannot listen on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>Priority values must be unique!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMenu</name>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMenu_Graph</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OFFSET_command</name>
    <message>
        <source>Phase offset correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency offset correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency trend correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency will be shifted by: 
%1 during %2 s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency will be shifted by: 
%1 during %2 s and  
%3 during 1 s!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OffsetPage</name>
    <message>
        <source>The frequency offset value range is:
from -1.0e-8 to 1.0e-8 with step 1.0e-18.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drift offset value range is:
from -8.64e-12 to 8.64e-12 with step 1.0e-18.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase offset value range is:
from -2147483 ns to 2147483 ns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A step of 0 changes nothing: the correction is cancelled, nothing will be sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutageReport</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not answer: the values shown are out of date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device answers again after %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PID_coef_command</name>
    <message>
        <source>PID factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional PID factor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral PID factor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative PID factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPS_SYNC_command</name>
    <message>
        <source>1PPS synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current offset (ns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External 1 PPS status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterLog</name>
    <message>
        <source>%-9s %-29s %-9s %-9s %-9s %-9s %-14s %-14s %-10s %-10s %-10s %-10s %-9s %-9s %-9s %-9s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the parameter log %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot was copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortLock</name>
    <message>
        <source>The port %1 is in use by another Quelmar (process %2 on %3): only one console or service may poll a device. Close the other one, or stop the service, first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock of the port %1 cannot be taken (%2): the port is not polled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUAL_INTERVAL_command</name>
    <message>
        <source>Qualification interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QualificationPage</name>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatLimiter</name>
    <message>
        <source>%1 (%2 more in the last minute)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SCONTROL_command</name>
    <message>
        <source>Smooth correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current freq. offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New freq. offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval between corrections (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SYNCHR_command</name>
    <message>
        <source>Mode, synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCHING mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGING mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>RurodovTarvo. Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect format: five digits are needed, as in 123 45.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>RurodovTarvo. Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode, synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1PPS synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualification interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVE control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRIG &amp; NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmoothPage</name>
    <message>
        <source>time, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freq offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Frequency offset value range is:
from -1.0e-8 to -1.0e-18, 0, from 1.0e-18 to 1.0e-8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StabilityTableModel</name>
    <message>
        <source>WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RWFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FWFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RRFM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flicker PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flicker FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random-walk FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flicker-walk FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random-run FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (B1 ratio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (as the nearest τ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>τ, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDEV, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIE rms, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTIE, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADEV terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StabilityView</name>
    <message>
        <source>%1 %2, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>σ(τ); TDEV, TIE rms and MTIE in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time error, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation σ(τ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples for a stability analysis: it needs a stretch of at least four sample periods without a gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample period τ0 = %1 s; %2 samples analysed, %3 left out (another sample period, or alone between gaps). Intervals at %4 % confidence from the noise identified at each τ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the values do not change over the range (deviation 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lowest ADEV %2 (%3 to %4) at τ = %5 s; noise at τ0: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift removed: %1 per day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, 2, 4, 10, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about 10 a decade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lowest ADEV %2 at τ = %3 s; noise at τ0: %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>The configuration file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupFolders</name>
    <message>
        <source>Folders in use: configuration %1, logs %2, data %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default configuration %1 copied to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the default configuration %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusDisplay</name>
    <message>
        <source>No connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronization!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial signal estimation, %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reply from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— not read yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— no connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the device...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestMasterBar</name>
    <message>
        <source>Stop the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-master running: iteration %1, next switch in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-master running: iteration %1, switch under way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestMasterRun</name>
    <message>
        <source>Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-master started: the master switches between %1 and %2 every %3 s; results in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test-master stopped after %1 switches; results in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test-master result file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>Device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MICROSTEPPER COMBINER SYNTHESIZER
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Firmware version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparator version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIS CPU version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSF version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions about the device or this program: contact the maker&apos;s support service (Help &gt; Support).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer comparator version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program for %1 and %2 Rurodoving and Control
 Version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>graphDialog</name>
    <message>
        <source>RurodovTarvo. Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update period (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD and RFDEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal temperature, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFD %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paramDialog</name>
    <message>
        <source>RurodovTarvo. FLL state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC code 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC code 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional PID factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral PID factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative PID factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC supply voltage value, V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal temperature value, °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFDEG Limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>testMaster</name>
    <message>
        <source>RurodovTarvo. Test-master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recommended period between
 switching is 600 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to reservation mode first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period should be more than 50 seconds!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist. 
Would you like to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two signals are needed: the device sees fewer than two channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder of the result files first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test-master run is going on (iteration %1). %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing this window stops it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
