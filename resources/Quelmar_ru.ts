<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AVECONTROL_command</name>
    <message>
        <source>AVE control</source>
        <translation>Управление AVE</translation>
    </message>
    <message>
        <source>Enabled AVE control</source>
        <translation>Управление AVE включено</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>New AVE</source>
        <translation>Новое AVE</translation>
    </message>
    <message>
        <source>Actual AVE</source>
        <translation>Текущее AVE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Too many alarm commands wait to run: %1 is not run for this alarm.</source>
        <translation>Слишком много команд тревоги ждут запуска: %1 не запускается для этой тревоги.</translation>
    </message>
    <message>
        <source>The alarm command %1 could not be started: %2</source>
        <translation>Команду тревоги %1 не удалось запустить: %2</translation>
    </message>
    <message>
        <source>The alarm command %1 did not end within %2 s and was stopped.</source>
        <translation>Команда тревоги %1 не завершилась за %2 с и была остановлена.</translation>
    </message>
    <message>
        <source>The alarm command %1 ended abnormally: %2</source>
        <translation>Команда тревоги %1 завершилась аварийно: %2</translation>
    </message>
    <message>
        <source>The alarm command %1 ended with exit status %2: %3</source>
        <translation>Команда тревоги %1 завершилась с кодом %2: %3</translation>
    </message>
</context>
<context>
    <name>AlarmFamily</name>
    <message>
        <source>Alarms</source>
        <translation>Тревоги</translation>
    </message>
</context>
<context>
    <name>AlarmIndicator</name>
    <message>
        <source>Unacknowledged alarms; click to open the alarm panel</source>
        <translation>Неподтверждённые тревоги; щелчок открывает панель тревог</translation>
    </message>
    <message>
        <source>Alarms: %1</source>
        <translation>Тревоги: %1</translation>
    </message>
</context>
<context>
    <name>AlarmJournal</name>
    <message>
        <source>Cannot write the alarm journal %1: %2</source>
        <translation>Не удаётся записать журнал тревог %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the alarm state file %1: %2</source>
        <translation>Не удаётся записать файл состояния тревог %1: %2</translation>
    </message>
    <message>
        <source>The alarm state file %1 is larger than %2 bytes and was not read.</source>
        <translation>Файл состояния тревог %1 больше %2 байт и не был прочитан.</translation>
    </message>
    <message>
        <source>Cannot read the alarm state file %1: %2</source>
        <translation>Не удаётся прочитать файл состояния тревог %1: %2</translation>
    </message>
    <message>
        <source>The alarm state file %1 is damaged (%2); the alarms active before the start are not listed.</source>
        <translation>Файл состояния тревог %1 повреждён (%2); тревоги, активные до запуска, не показаны.</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <source>Alarms</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Возникла</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Acknowledge all</source>
        <translation>Подтвердить все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No active alarms.</source>
        <translation>Активных тревог нет.</translation>
    </message>
    <message>
        <source>Active alarms: %1, not acknowledged: %2.</source>
        <translation>Активных тревог: %1, не подтверждено: %2.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>Master channel changed</source>
        <translation>Сменился ведущий канал</translation>
    </message>
    <message>
        <source>Synchronisation lost</source>
        <translation>Синхронизация потеряна</translation>
    </message>
    <message>
        <source>Channel %1 lost</source>
        <translation>Канал %1 потерян</translation>
    </message>
    <message>
        <source>Device not answering</source>
        <translation>Прибор не отвечает</translation>
    </message>
    <message>
        <source>Frequency difference of channel %1 beyond its limit</source>
        <translation>Разность частот канала %1 за пределом</translation>
    </message>
    <message>
        <source>Device temperature outside its band</source>
        <translation>Температура прибора вне допустимых пределов</translation>
    </message>
    <message>
        <source>External 1PPS lost</source>
        <translation>Внешний 1PPS потерян</translation>
    </message>
    <message>
        <source>Journal download failed</source>
        <translation>Загрузка журнала не удалась</translation>
    </message>
    <message>
        <source>Message log not written</source>
        <translation>Журнал сообщений не записывается</translation>
    </message>
    <message>
        <source>Parameter log not written</source>
        <translation>Журнал параметров не записывается</translation>
    </message>
    <message>
        <source>Data files not written</source>
        <translation>Файлы данных не записываются</translation>
    </message>
    <message>
        <source>the master channel changed to channel %1</source>
        <translation>ведущим стал канал %1</translation>
    </message>
    <message>
        <source>the master channel changed</source>
        <translation>сменился ведущий канал</translation>
    </message>
    <message>
        <source>the device lost its synchronisation</source>
        <translation>прибор потерял синхронизацию</translation>
    </message>
    <message>
        <source>channel %1 lost its signal or reports an error</source>
        <translation>канал %1 потерял сигнал или сообщает об ошибке</translation>
    </message>
    <message>
        <source>the device does not answer (no status record for %1 s)</source>
        <translation>прибор не отвечает (нет записи состояния %1 с)</translation>
    </message>
    <message>
        <source>the device does not answer</source>
        <translation>прибор не отвечает</translation>
    </message>
    <message>
        <source>the frequency difference of channel %1 is %2, beyond its limit</source>
        <translation>разность частот канала %1 равна %2, за пределом</translation>
    </message>
    <message>
        <source>the device temperature is %1 °C, outside its band</source>
        <translation>температура прибора %1 °C, вне допустимых пределов</translation>
    </message>
    <message>
        <source>the external 1PPS is lost</source>
        <translation>внешний 1PPS потерян</translation>
    </message>
    <message>
        <source>journal records missing from the download: %1</source>
        <translation>записей журнала не хватает в загрузке: %1</translation>
    </message>
    <message>
        <source>the journal download failed</source>
        <translation>загрузка журнала не удалась</translation>
    </message>
    <message>
        <source>the message log cannot be written</source>
        <translation>журнал сообщений не удаётся записать</translation>
    </message>
    <message>
        <source>the parameter log cannot be written</source>
        <translation>журнал параметров не удаётся записать</translation>
    </message>
    <message>
        <source>the data files cannot be written</source>
        <translation>файлы данных не удаётся записать</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>канал %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>не хватает %1</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Подтверждена</translation>
    </message>
    <message>
        <source>Not acknowledged</source>
        <translation>Не подтверждена</translation>
    </message>
    <message>
        <source>Warning raised: %1.</source>
        <translation>Предупреждение: %1.</translation>
    </message>
    <message>
        <source>Alarm raised: %1.</source>
        <translation>Тревога: %1.</translation>
    </message>
    <message>
        <source>Warning cleared: %1.</source>
        <translation>Предупреждение снято: %1.</translation>
    </message>
    <message>
        <source>Alarm cleared: %1.</source>
        <translation>Тревога снята: %1.</translation>
    </message>
    <message>
        <source>Warning acknowledged: %1.</source>
        <translation>Предупреждение подтверждено: %1.</translation>
    </message>
    <message>
        <source>Alarm acknowledged: %1.</source>
        <translation>Тревога подтверждена: %1.</translation>
    </message>
    <message>
        <source>Still active since %1, from before the start: %2.</source>
        <translation>Активна с %1, ещё до запуска: %2.</translation>
    </message>
</context>
<context>
    <name>AutoConnectForm</name>
    <message>
        <source>Auto connecting ...</source>
        <translation>Автоподключение ...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Analyse ports at every program start</source>
        <translation>Опрашивать порты при каждом запуске</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AvePage</name>
    <message>
        <source>Invalid value!</source>
        <translation>Недопустимое значение!</translation>
    </message>
    <message>
        <source>AVE should be between -1.0e-9 and 1.0e-9 with step 1.0e-21.</source>
        <translation>AVE должно быть в пределах от -1.0e-9 до 1.0e-9 с шагом 1.0e-21.</translation>
    </message>
    <message>
        <source>The device already has these AVE values: they were not sent again.</source>
        <translation>В устройстве уже эти значения AVE: повторно они не отправлялись.</translation>
    </message>
</context>
<context>
    <name>ChannelNames</name>
    <message>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
</context>
<context>
    <name>ConfigNote</name>
    <message>
        <source>%1 = %2 is outside %3; %4 is used.</source>
        <translation>%1 = %2 вне пределов %3; используется %4.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is not a number; %3 is used.</source>
        <translation>%1 = &quot;%2&quot; не является числом; используется %3.</translation>
    </message>
    <message>
        <source>%1 = %2 is outside %3: the frequency modulation is off.</source>
        <translation>%1 = %2 вне пределов %3: модуляция частоты выключена.</translation>
    </message>
    <message>
        <source>The configuration file %1 has lines that cannot be read; the original is kept as %2.</source>
        <translation>В файле конфигурации %1 есть нечитаемые строки; исходный файл сохранён как %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has lines that cannot be read, and no copy of it could be made (%2): it will not be rewritten at exit.</source>
        <translation>В файле конфигурации %1 есть нечитаемые строки, а копию сделать не удалось (%2): при выходе файл не перезаписывается.</translation>
    </message>
    <message>
        <source>%1 = &quot;%2&quot; is none of %3; %4 is used.</source>
        <translation>%1 = &quot;%2&quot; не входит в %3; используется %4.</translation>
    </message>
</context>
<context>
    <name>ConnectDialog</name>
    <message>
        <source>Device connection</source>
        <translation>Подключение прибора</translation>
    </message>
    <message>
        <source>Update and connect</source>
        <translation>Обновить и подключить</translation>
    </message>
    <message>
        <source>Analyse ports at every program start</source>
        <translation>Опрашивать порты при каждом запуске</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>ConsoleCore</name>
    <message>
        <source>Program started.</source>
        <translation>Программа запущена.</translation>
    </message>
    <message>
        <source>Metrics endpoint: http://%1/metrics and http://%1/status (read only).</source>
        <translation>Метрики: http://%1/metrics и http://%1/status (только чтение).</translation>
    </message>
    <message>
        <source>Program is closed.</source>
        <translation>Программа закрыта.</translation>
    </message>
    <message>
        <source>The configuration could not be written back to %1.</source>
        <translation>Не удалось записать конфигурацию в %1.</translation>
    </message>
</context>
<context>
    <name>ControlPage</name>
    <message>
        <source>No connection to the device: nothing was sent.</source>
        <translation>Нет связи с устройством: ничего не отправлено.</translation>
    </message>
    <message>
        <source>The device&apos;s values have not been read yet: nothing was sent.</source>
        <translation>Значения устройства ещё не прочитаны: ничего не отправлено.</translation>
    </message>
    <message>
        <source>Incorrect value!</source>
        <translation>Неверное значение!</translation>
    </message>
    <message>
        <source>Out of range!</source>
        <translation>Вне диапазона!</translation>
    </message>
    <message>
        <source>No value entered: nothing was sent.</source>
        <translation>Значение не введено: ничего не отправлено.</translation>
    </message>
    <message>
        <source>Incorrect value: nothing was sent.</source>
        <translation>Неверное значение: ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>DATETIME_command</name>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Time and date on device:</source>
        <translation>Дата и время прибора:</translation>
    </message>
    <message>
        <source>Time and date on computer:</source>
        <translation>Дата и время компьютера:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Change time (date) on device</source>
        <translation>Изменить дату/время прибора</translation>
    </message>
    <message>
        <source>New time and date:</source>
        <translation>Новые дата и время:</translation>
    </message>
    <message>
        <source>Enter a date</source>
        <translation>Ввести дату</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцев</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часов</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter a shift from
the computer time</source>
        <translation>Ввести сдвиг от 
времени компьютера</translation>
    </message>
</context>
<context>
    <name>DateTimePage</name>
    <message>
        <source>Last update: </source>
        <translation>Обновлено: </translation>
    </message>
    <message>
        <source>The shift in years</source>
        <translation>Сдвиг в годах</translation>
    </message>
    <message>
        <source>The shift in months</source>
        <translation>Сдвиг в месяцах</translation>
    </message>
    <message>
        <source>The shift in days</source>
        <translation>Сдвиг в днях</translation>
    </message>
    <message>
        <source>The shift in hours</source>
        <translation>Сдвиг в часах</translation>
    </message>
    <message>
        <source>The shift in minutes</source>
        <translation>Сдвиг в минутах</translation>
    </message>
    <message>
        <source>The shift in seconds</source>
        <translation>Сдвиг в секундах</translation>
    </message>
    <message>
        <source>The new date</source>
        <translation>Новая дата</translation>
    </message>
    <message>
        <source>The new time</source>
        <translation>Новое время</translation>
    </message>
    <message>
        <source>The date entered is more than 99 years from the computer&apos;s clock: it cannot be shown as a shift.</source>
        <translation>Введённая дата отстоит от часов компьютера более чем на 99 лет: её нельзя показать как сдвиг.</translation>
    </message>
    <message>
        <source>The device&apos;s clock takes dates from %1 to %2: nothing was sent.</source>
        <translation>Часы устройства принимают даты с %1 по %2: ничего не отправлено.</translation>
    </message>
    <message>
        <source>The device clock already shows this time: nothing was sent.</source>
        <translation>Часы устройства уже показывают это время: ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>No desktop notification service answers (%1): alarms are shown in the console only.</source>
        <translation>Служба уведомлений рабочего стола не отвечает (%1): тревоги показываются только в консоли.</translation>
    </message>
</context>
<context>
    <name>DeviceNames</name>
    <message>
        <source>Korvel-Tarvo</source>
        <translation>Ч7-Tarvo</translation>
    </message>
    <message>
        <source>Korvel-TarvoM</source>
        <translation>Ч7-TarvoM</translation>
    </message>
</context>
<context>
    <name>DeviceState</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>BACKUP 1</source>
        <translation>РЕЗЕРВ 1</translation>
    </message>
    <message>
        <source>BACKUP 2</source>
        <translation>РЕЗЕРВ 2</translation>
    </message>
    <message>
        <source>BACKUP 3</source>
        <translation>РЕЗЕРВ 3</translation>
    </message>
    <message>
        <source>SWITCHING mode</source>
        <translation>Режим РЕЗЕРВИРОВАНИЯ</translation>
    </message>
    <message>
        <source>AVERAGING mode</source>
        <translation>Режим СУММИРОВАНИЯ</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>No reply from %1</source>
        <translation>Нет ответа от %1</translation>
    </message>
    <message>
        <source>Looking for the device: port %1 of %2</source>
        <translation>Поиск устройства: порт %1 из %2</translation>
    </message>
    <message>
        <source>Looking for the device...</source>
        <translation>Поиск устройства...</translation>
    </message>
</context>
<context>
    <name>EntryGuard</name>
    <message>
        <source>%1 can be from %2 to %3.</source>
        <translation>%1: допустимо от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: an empty field was not taken.</source>
        <translation>%1: допустимо от %2 до %3; пустое поле не принято.</translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: &quot;%4&quot; was not taken.</source>
        <translation>%1: допустимо от %2 до %3; «%4» не принято.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 can be from %2 to %3: correct the entry. Nothing was sent.</source>
        <translation>%1: допустимо от %2 до %3; исправьте значение. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>%1 needs a value: nothing was sent.</source>
        <translation>%1: нужно значение; ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>FREQDIFFlim_command</name>
    <message>
        <source>RFDEG limit</source>
        <translation>Предел RFDEG</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Новое значение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FreqDiffLimitPage</name>
    <message>
        <source>Frequency difference limit value should be between 1e-13 and 1e-8.</source>
        <translation>Предел разности частот должен быть в пределах от 1e-13 до 1e-8.</translation>
    </message>
</context>
<context>
    <name>GraphDataFile</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation>RFD1</translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation>RFD2</translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation>RFD3</translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation>RFD4</translation>
    </message>
    <message>
        <source>RFDEG1</source>
        <translation>RFDEG1</translation>
    </message>
    <message>
        <source>RFDEG2</source>
        <translation>RFDEG2</translation>
    </message>
    <message>
        <source>RFDEG3</source>
        <translation>RFDEG3</translation>
    </message>
    <message>
        <source>RFDEG4</source>
        <translation>RFDEG4</translation>
    </message>
    <message>
        <source>%-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s</source>
        <translation>%-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s %-19s</translation>
    </message>
    <message>
        <source>Cannot write the data file %1: %2</source>
        <translation>Не удаётся записать файл данных %1: %2</translation>
    </message>
</context>
<context>
    <name>GraphDataReader</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
</context>
<context>
    <name>HeadlessService</name>
    <message>
        <source>The configuration %1 names no port (Settings/COM) and the search of every port is off (Settings/AnalyseAtStart=0): there is no device to poll.</source>
        <translation>В конфигурации %1 не указан порт (Settings/COM) и поиск по всем портам выключен (Settings/AnalyseAtStart=0): опрашивать нечего.</translation>
    </message>
    <message>
        <source>Quelmar %1 without windows, configuration %2.</source>
        <translation>Quelmar %1 без окон, конфигурация %2.</translation>
    </message>
    <message>
        <source>The device does not answer: the values reported are out of date.</source>
        <translation>Прибор не отвечает: передаваемые значения устарели.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
</context>
<context>
    <name>HelpFamily</name>
    <message>
        <source>The help file %1 is missing from the installed help folder: the user guide in this language is unavailable.</source>
        <translation>Файл справки %1 отсутствует в установленной папке справки: руководство пользователя на этом языке недоступно.</translation>
    </message>
    <message>
        <source> Отсутствует файл справки %1,
файл будет создан автоматически,
часть справочной информации может быть недоступна</source>
        <translation> Отсутствует файл справки %1,
файл будет создан автоматически,
часть справочной информации может быть недоступна</translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
    <message>
        <source> Справочная информация недоступна! 
 Нет доступа к папке %1</source>
        <translation> Справочная информация недоступна! 
 Нет доступа к папке %1</translation>
    </message>
    <message>
        <source>The user guide %1 could not be registered: %2</source>
        <translation>Не удалось зарегистрировать руководство пользователя %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 is missing: the user guide cannot show its pages.</source>
        <translation>Файл справки %1 отсутствует: страницы руководства пользователя недоступны.</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>RurodovTarvo. User guide</source>
        <translation>RurodovTarvo. Руководство пользователя</translation>
    </message>
    <message>
        <source>&lt;&lt; Пред</source>
        <translation>&lt;&lt; Пред</translation>
    </message>
    <message>
        <source>След &gt;&gt;</source>
        <translation>След &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>HistoryCsv</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Время (UTC)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Tau (s)</source>
        <translation>Время усреднения (с)</translation>
    </message>
    <message>
        <source>%1 alpha</source>
        <translation>%1 альфа</translation>
    </message>
    <message>
        <source>%1 noise</source>
        <translation>%1 шум</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 low</source>
        <translation>%1 %2, нижняя граница</translation>
    </message>
    <message>
        <source>%1 %2 high</source>
        <translation>%1 %2, верхняя граница</translation>
    </message>
    <message>
        <source>%1 %2 terms</source>
        <translation>%1 %2, число членов</translation>
    </message>
    <message>
        <source>%1 TIE rms</source>
        <translation>%1 TIE ср. кв.</translation>
    </message>
    <message>
        <source>%1 MTIE</source>
        <translation>%1 MTIE</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>RurodovTarvo. History</source>
        <translation>RurodovTarvo. История</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Last 24 h</source>
        <translation>Последние 24 ч</translation>
    </message>
    <message>
        <source>Graph visibility</source>
        <translation>Видимость графиков</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт CSV...</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>Нестабильность</translation>
    </message>
    <message>
        <source>ADEV</source>
        <translation>ADEV</translation>
    </message>
    <message>
        <source>MDEV</source>
        <translation>MDEV</translation>
    </message>
    <message>
        <source>Error bars</source>
        <translation>Погрешности</translation>
    </message>
    <message>
        <source>Export table (CSV)...</source>
        <translation>Экспорт таблицы (CSV)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>RFD and RFDEG</source>
        <translation>RFD и RFDEG</translation>
    </message>
    <message>
        <source>Internal temperature, °C</source>
        <translation>Внутренняя температура, °C</translation>
    </message>
    <message>
        <source>Frequency stability of RFD</source>
        <translation>Нестабильность частоты по RFD</translation>
    </message>
    <message>
        <source>Averaging time τ, s</source>
        <translation>Время усреднения τ, с</translation>
    </message>
    <message>
        <source>The range ends before it begins.</source>
        <translation>Конец интервала раньше его начала.</translation>
    </message>
    <message>
        <source>The range is longer than %1 days; choose a shorter one.</source>
        <translation>Интервал длиннее %1 сут.; выберите более короткий.</translation>
    </message>
    <message>
        <source>Reading the data files...</source>
        <translation>Чтение файлов данных...</translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
    <message>
        <source>These data files could not be read:
%1</source>
        <translation>Не удалось прочитать файлы данных:
%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The range holds more than %1 samples; only the first %1 were read.</source>
        <translation>В интервале более %1 отсчётов; прочитаны только первые %1.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>Не прочитано файлов: %1.</translation>
    </message>
    <message>
        <source>Computing the stability...</source>
        <translation>Расчёт нестабильности...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Температура, °C</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Запись %1...</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>График:</translation>
    </message>
    <message>
        <source>HDEV</source>
        <translation>HDEV</translation>
    </message>
    <message>
        <source>TDEV</source>
        <translation>TDEV</translation>
    </message>
    <message>
        <source>TIE rms</source>
        <translation>TIE ср. кв.</translation>
    </message>
    <message>
        <source>MTIE</source>
        <translation>MTIE</translation>
    </message>
    <message>
        <source>τ:</source>
        <translation>τ:</translation>
    </message>
    <message>
        <source>Confidence:</source>
        <translation>Доверие:</translation>
    </message>
    <message>
        <source>Remove drift</source>
        <translation>Убрать дрейф</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Таблица:</translation>
    </message>
    <message>
        <source>Export frequency data...</source>
        <translation>Экспорт частоты...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Frequency data (*.txt *.dat)</source>
        <translation>Данные частоты (*.txt *.dat)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>Samples: %1, gaps: %2, files: %3; lines skipped: %4, cut short: %5; days without a file: %6</source>
        <translation>Отсчётов: %1, разрывов: %2, файлов: %3; пропущено строк: %4, оборванных: %5; дни без файла: %6</translation>
    </message>
</context>
<context>
    <name>InterfaceLocale</name>
    <message>
        <source>en_GB</source>
        <extracomment>The locale name of the language of this catalogue (ru_RU for Russian): the month names of the dates shown.</extracomment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>JOURNAL_command</name>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Download journal</source>
        <translation>Загрузить журнал</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Clear journal</source>
        <translation>Очистить журнал</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Switching on unit</source>
        <translation>Включение прибора</translation>
    </message>
    <message>
        <source>Testing signal 1</source>
        <translation>Проверка сигнала 1</translation>
    </message>
    <message>
        <source>Testing signal 2</source>
        <translation>Проверка сигнала 2</translation>
    </message>
    <message>
        <source>Testing signal 3</source>
        <translation>Проверка сигнала 3</translation>
    </message>
    <message>
        <source>Testing signal 4</source>
        <translation>Проверка сигнала 4</translation>
    </message>
    <message>
        <source>PLL - on</source>
        <translation>ФАПЧ - вкл.</translation>
    </message>
    <message>
        <source>Signal 1 in use</source>
        <translation>Сигнал 1 используется</translation>
    </message>
    <message>
        <source>Signal 2 in use</source>
        <translation>Сигнал 2 используется</translation>
    </message>
    <message>
        <source>Signal 3 in use</source>
        <translation>Сигнал 3 используется</translation>
    </message>
    <message>
        <source>Signal 4 in use</source>
        <translation>Сигнал 4 используется</translation>
    </message>
    <message>
        <source>Testing is finished</source>
        <translation>Проверка завершена</translation>
    </message>
    <message>
        <source>Signal 1 is removed</source>
        <translation>Сигнал 1 снят</translation>
    </message>
    <message>
        <source>Signal 2 is removed</source>
        <translation>Сигнал 2 снят</translation>
    </message>
    <message>
        <source>Signal 3 is removed</source>
        <translation>Сигнал 3 снят</translation>
    </message>
    <message>
        <source>Signal 4 is removed</source>
        <translation>Сигнал 4 снят</translation>
    </message>
    <message>
        <source>PLL - off</source>
        <translation>ФАПЧ - выкл.</translation>
    </message>
    <message>
        <source>Freq. offset is changed</source>
        <translation>Изменено смещение частоты</translation>
    </message>
    <message>
        <source>DAC2 is changed</source>
        <translation>Изменён ЦАП2</translation>
    </message>
    <message>
        <source>DAC1 is changed</source>
        <translation>Изменён ЦАП1</translation>
    </message>
    <message>
        <source>Date/Time is changed (before)</source>
        <translation>Изменены дата/время (до)</translation>
    </message>
    <message>
        <source>Date/Time is changed (after)</source>
        <translation>Изменены дата/время (после)</translation>
    </message>
    <message>
        <source>DC power is connected</source>
        <translation>Подключено питание пост. тока</translation>
    </message>
    <message>
        <source>DC power is disconnected</source>
        <translation>Отключено питание пост. тока</translation>
    </message>
    <message>
        <source>DC power in use</source>
        <translation>Питание от пост. тока</translation>
    </message>
    <message>
        <source>AC power in use</source>
        <translation>Питание от сети</translation>
    </message>
    <message>
        <source>Band 10000 Hz - on</source>
        <translation>Полоса 10000 Гц - вкл.</translation>
    </message>
    <message>
        <source>Band 10 Hz - on</source>
        <translation>Полоса 10 Гц - вкл.</translation>
    </message>
    <message>
        <source>Band 3 Hz - on</source>
        <translation>Полоса 3 Гц - вкл.</translation>
    </message>
    <message>
        <source>Phase jump exceeds limit</source>
        <translation>Скачок фазы превышает предел</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Ошибка данных</translation>
    </message>
    <message>
        <source>1PPS synch. - start</source>
        <translation>Синхр. 1PPS - начало</translation>
    </message>
    <message>
        <source>1PPS synch. - finish</source>
        <translation>Синхр. 1PPS - конец</translation>
    </message>
    <message>
        <source>Freq. trend value is changed</source>
        <translation>Изменён дрейф частоты</translation>
    </message>
    <message>
        <source>Limit on freq. diff. changed</source>
        <translation>Изменён предел разности частот</translation>
    </message>
    <message>
        <source>PLL parameters are changed</source>
        <translation>Изменены параметры ФАПЧ</translation>
    </message>
    <message>
        <source>Freq. sample is removed</source>
        <translation>Отсчёт частоты отброшен</translation>
    </message>
    <message>
        <source>Change weight coeffs</source>
        <translation>Изменение весовых коэфф.</translation>
    </message>
    <message>
        <source>Weight coeffs error</source>
        <translation>Ошибка весовых коэфф.</translation>
    </message>
    <message>
        <source>Change 10ms freq. limits</source>
        <translation>Изменение пределов частоты 10 мс</translation>
    </message>
    <message>
        <source>Change priorities</source>
        <translation>Изменение приоритетов</translation>
    </message>
    <message>
        <source>Priorities error</source>
        <translation>Ошибка приоритетов</translation>
    </message>
    <message>
        <source>Samp. filtering is ON</source>
        <translation>Фильтрация отсчётов вкл.</translation>
    </message>
    <message>
        <source>Samp. filtering is OFF</source>
        <translation>Фильтрация отсчётов выкл.</translation>
    </message>
    <message>
        <source>Set Tau for filter</source>
        <translation>Установка τ фильтра</translation>
    </message>
    <message>
        <source>Set interval of diff-tion</source>
        <translation>Установка интервала дифф.</translation>
    </message>
    <message>
        <source>TS sync. error</source>
        <translation>Ошибка синхр. ШВ</translation>
    </message>
    <message>
        <source>Start phase correction</source>
        <translation>Начало коррекции фазы</translation>
    </message>
    <message>
        <source>Stop phase correction</source>
        <translation>Конец коррекции фазы</translation>
    </message>
    <message>
        <source>Phase  corr. error</source>
        <translation>Ошибка коррекции фазы</translation>
    </message>
    <message>
        <source>Zero phase moment</source>
        <translation>Момент нулевой фазы</translation>
    </message>
    <message>
        <source>Change Mode</source>
        <translation>Смена режима</translation>
    </message>
    <message>
        <source>Invasion enable</source>
        <translation>Вмешательство разрешено</translation>
    </message>
    <message>
        <source>Invasion disable</source>
        <translation>Вмешательство запрещено</translation>
    </message>
    <message>
        <source>Change master signal</source>
        <translation>Смена опорного сигнала</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>Причина неизвестна</translation>
    </message>
    <message>
        <source>User from front panel</source>
        <translation>Оператор с передней панели</translation>
    </message>
    <message>
        <source>Remote PC</source>
        <translation>Удалённый ПК</translation>
    </message>
    <message>
        <source>Unit local program</source>
        <translation>Программа прибора</translation>
    </message>
    <message>
        <source>Freq. diff. exceeds lim</source>
        <translation>Разность частот выше предела</translation>
    </message>
    <message>
        <source>ERROR sign. detected</source>
        <translation>Обнаружен сигнал ошибки</translation>
    </message>
    <message>
        <source>No input signal</source>
        <translation>Нет входного сигнала</translation>
    </message>
    <message>
        <source>Voltmeter measuring</source>
        <translation>Измерение вольтметром</translation>
    </message>
    <message>
        <source>DAC1 error</source>
        <translation>Ошибка ЦАП1</translation>
    </message>
    <message>
        <source>DAC writing error</source>
        <translation>Ошибка записи ЦАП</translation>
    </message>
    <message>
        <source>Data bus error</source>
        <translation>Ошибка шины данных</translation>
    </message>
    <message>
        <source>CSA reading error</source>
        <translation>Ошибка чтения CSA</translation>
    </message>
    <message>
        <source>Control unit error</source>
        <translation>Ошибка блока управления</translation>
    </message>
    <message>
        <source>1PPS counter reading</source>
        <translation>Чтение счётчика 1PPS</translation>
    </message>
    <message>
        <source>1PPS config. reading</source>
        <translation>Чтение конфиг. 1PPS</translation>
    </message>
    <message>
        <source>CHECK CNF1PPS read error</source>
        <translation>Ошибка чтения CNF1PPS</translation>
    </message>
    <message>
        <source>Time is out</source>
        <translation>Истекло время</translation>
    </message>
    <message>
        <source>Zero weight coeffs</source>
        <translation>Нулевые весовые коэфф.</translation>
    </message>
    <message>
        <source>User command</source>
        <translation>Команда оператора</translation>
    </message>
    <message>
        <source>Freq limit exceeded</source>
        <translation>Превышен предел частоты</translation>
    </message>
    <message>
        <source>Signal inclusion started</source>
        <translation>Начато включение сигнала</translation>
    </message>
    <message>
        <source>Signal inclusion finished</source>
        <translation>Закончено включение сигнала</translation>
    </message>
    <message>
        <source>Signal excluded</source>
        <translation>Сигнал исключён</translation>
    </message>
    <message>
        <source>Incorrect values</source>
        <translation>Неверные значения</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>DAC1</source>
        <translation>ЦАП1</translation>
    </message>
    <message>
        <source>DAC2</source>
        <translation>ЦАП2</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Дрейф</translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation>RFD1</translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation>RFD2</translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation>RFD3</translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation>RFD4</translation>
    </message>
</context>
<context>
    <name>JournalPage</name>
    <message>
        <source>Open Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. 
Would you like to create it?</source>
        <translation>Папка %1 не существует. 
Создать её?</translation>
    </message>
    <message>
        <source>No records in the history</source>
        <translation>Журнал пуст</translation>
    </message>
    <message>
        <source>Successfully loaded!</source>
        <translation>Журнал загружен!</translation>
    </message>
    <message>
        <source>Loaded, %1 of %2 records missing!</source>
        <translation>Загружено, нет %1 из %2 записей!</translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>This action will erase the journal in the device.

Are you sure you want to continue?</source>
        <translation>Журнал в устройстве будет стёрт.

Продолжить?</translation>
    </message>
    <message>
        <source>Give the folder for the journal file: nothing was downloaded.</source>
        <translation>Укажите папку для файла журнала: ничего не загружено.</translation>
    </message>
    <message>
        <source>No program to show the journal is set up on this computer. The file is:
%1</source>
        <translation>На этом компьютере не настроена программа для просмотра журнала. Файл:
%1</translation>
    </message>
</context>
<context>
    <name>LinkMessages</name>
    <message>
        <source>Looking for devices...</source>
        <translation>Поиск приборов...</translation>
    </message>
    <message>
        <source>Connecting to </source>
        <translation>Подключение к </translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Подключено к </translation>
    </message>
    <message>
        <source>Connection is stopped by user</source>
        <translation>Подключение остановлено оператором</translation>
    </message>
    <message>
        <source>No connection to the device, commands not sent: %1</source>
        <translation>Нет связи с устройством, команды не отправлены: %1</translation>
    </message>
    <message>
        <source>The device did not answer five status reads in a row: the link to it is lost, searching again.</source>
        <translation>Прибор не ответил на пять запросов состояния подряд: связь потеряна, идёт повторный поиск.</translation>
    </message>
    <message>
        <source>no 0x01 at start</source>
        <translation>нет 0x01 в начале ответа</translation>
    </message>
    <message>
        <source>DAC1(coarce) = </source>
        <translation>ЦАП1 (грубо) = </translation>
    </message>
    <message>
        <source>DAC2(fine) = </source>
        <translation>ЦАП2 (точно) = </translation>
    </message>
    <message>
        <source>Command failed!</source>
        <translation>Ошибка команды!</translation>
    </message>
    <message>
        <source>Command has been applied</source>
        <translation>Команда выполнена</translation>
    </message>
    <message>
        <source>Set mode command was successfully applied</source>
        <translation>Команда установки режима выполнена</translation>
    </message>
    <message>
        <source>Include channel command was successfully applied (channel %1)</source>
        <translation>Команда включения канала выполнена (канал %1)</translation>
    </message>
    <message>
        <source>Include channel command has failed (channel %1)!</source>
        <translation>Ошибка команды включения канала (канал %1)!</translation>
    </message>
    <message>
        <source>Command failed! remove channel%1</source>
        <translation>Ошибка команды! исключение канала %1</translation>
    </message>
    <message>
        <source>Channel status has been changed</source>
        <translation>Состояние каналов изменено</translation>
    </message>
    <message>
        <source>Channel status command failed!</source>
        <translation>Ошибка команды состояния каналов!</translation>
    </message>
    <message>
        <source>New offset applied: </source>
        <translation>Установлено смещение частоты: </translation>
    </message>
    <message>
        <source>New frequency offset command failed!</source>
        <translation>Ошибка команды смещения частоты!</translation>
    </message>
    <message>
        <source>New frequency drift applied: </source>
        <translation>Установлен дрейф частоты: </translation>
    </message>
    <message>
        <source>New frequency drift command failed!</source>
        <translation>Ошибка команды дрейфа частоты!</translation>
    </message>
    <message>
        <source>New limit applied: </source>
        <translation>Установлен предел: </translation>
    </message>
    <message>
        <source>New limit command failed!</source>
        <translation>Ошибка команды установки предела!</translation>
    </message>
    <message>
        <source>Phase correction is started</source>
        <translation>Коррекция фазы начата</translation>
    </message>
    <message>
        <source>Phase correction is finished</source>
        <translation>Коррекция фазы завершена</translation>
    </message>
    <message>
        <source>Smooth steering is started</source>
        <translation>Плавная коррекция начата</translation>
    </message>
    <message>
        <source>Can&apos;t apply steering. Steering is in progress already</source>
        <translation>Плавная коррекция невозможна: коррекция уже выполняется</translation>
    </message>
    <message>
        <source>offset is </source>
        <translation>смещение </translation>
    </message>
    <message>
        <source>wrong offset </source>
        <translation>неверное смещение </translation>
    </message>
    <message>
        <source>Wrong fdaq</source>
        <translation>Неверный шаг fdaq</translation>
    </message>
    <message>
        <source>Smooth steering is aborted by the user</source>
        <translation>Плавная коррекция прервана оператором</translation>
    </message>
    <message>
        <source>Smooth steering is finished</source>
        <translation>Плавная коррекция завершена</translation>
    </message>
    <message>
        <source>External 1PPS is not available!</source>
        <translation>Внешний 1PPS отсутствует!</translation>
    </message>
    <message>
        <source>1PPS delay is %1 ns</source>
        <translation>Задержка 1PPS %1 нс</translation>
    </message>
    <message>
        <source>Time command failed!</source>
        <translation>Ошибка команды времени!</translation>
    </message>
    <message>
        <source>New date applied: </source>
        <translation>Установлена дата: </translation>
    </message>
    <message>
        <source>New time applied: </source>
        <translation>Установлено время: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Command applied!</source>
        <translation>Команда выполнена!</translation>
    </message>
    <message>
        <source>Set new PID factors command was successfully applied</source>
        <translation>Команда установки коэффициентов ПИД выполнена</translation>
    </message>
    <message>
        <source>Return to factory settings command was successfully applied</source>
        <translation>Команда возврата к заводским настройкам выполнена</translation>
    </message>
    <message>
        <source>Return to factory settings command has failed!</source>
        <translation>Ошибка команды возврата к заводским настройкам!</translation>
    </message>
    <message>
        <source>Set new AVE command was successfully applied</source>
        <translation>Команда установки AVE выполнена</translation>
    </message>
    <message>
        <source>Get AVE command was successfully applied</source>
        <translation>Команда чтения AVE выполнена</translation>
    </message>
    <message>
        <source>Read AVE permission command was successfully applied</source>
        <translation>Команда чтения разрешения AVE выполнена</translation>
    </message>
    <message>
        <source>Set new AVE status command was successfully applied</source>
        <translation>Команда установки состояния AVE выполнена</translation>
    </message>
    <message>
        <source>OK checksum! getDeviceInfo</source>
        <translation>Контрольная сумма верна! getDeviceInfo</translation>
    </message>
    <message>
        <source>Serial number change command was successfully applied</source>
        <translation>Команда записи серийного номера выполнена</translation>
    </message>
    <message>
        <source>Serial number change command has failed!</source>
        <translation>Ошибка команды записи серийного номера!</translation>
    </message>
    <message>
        <source>Loading failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>The device announced %1 journal records; the first %2 are loaded.</source>
        <translation>Прибор сообщил о %1 записях журнала; загружены первые %2.</translation>
    </message>
    <message>
        <source>No records in the history</source>
        <translation>Журнал пуст</translation>
    </message>
    <message>
        <source>History has been downloaded</source>
        <translation>Журнал загружен</translation>
    </message>
    <message>
        <source>%1 of %2 journal records did not arrive and are missing from the file.</source>
        <translation>%1 из %2 записей журнала не получены и отсутствуют в файле.</translation>
    </message>
    <message>
        <source>History cleared successfully</source>
        <translation>Журнал очищен</translation>
    </message>
    <message>
        <source>Clear history failed!</source>
        <translation>Ошибка очистки журнала!</translation>
    </message>
    <message>
        <source>Read DETECT failed, message length = </source>
        <translation>Ошибка чтения DETECT, длина ответа = </translation>
    </message>
    <message>
        <source>Read ADJ_CMD_STATE failed, message length = </source>
        <translation>Ошибка чтения ADJ_CMD_STATE, длина ответа = </translation>
    </message>
    <message>
        <source>Read ADJ_STATE failed, message length = </source>
        <translation>Ошибка чтения ADJ_STATE, длина ответа = </translation>
    </message>
    <message>
        <source>Read VAR_STRUCT failed, message length = </source>
        <translation>Ошибка чтения VAR_STRUCT, длина ответа = </translation>
    </message>
    <message>
        <source>Set master channel command was successfully applied</source>
        <translation>Команда назначения опорного канала выполнена</translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no PLL</source>
        <translation>Ошибка назначения опорного канала! ФАПЧ не работает</translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no Reservation mode</source>
        <translation>Ошибка назначения опорного канала! Нет режима резервирования</translation>
    </message>
    <message>
        <source>Set master channel command has failed! The initial analysis of signals isn&apos;t ended</source>
        <translation>Ошибка назначения опорного канала! Начальная оценка сигналов не закончена</translation>
    </message>
    <message>
        <source>Set master channel command has failed! The new master isn&apos;t a reserve signal</source>
        <translation>Ошибка назначения опорного канала! Новый опорный не является резервным сигналом</translation>
    </message>
    <message>
        <source>Set master channel command has failed! There is no master</source>
        <translation>Ошибка назначения опорного канала! Нет опорного канала</translation>
    </message>
    <message>
        <source>Set master channel command has failed! Numbers of the old and new master are equal</source>
        <translation>Ошибка назначения опорного канала! Номера старого и нового опорного совпадают</translation>
    </message>
    <message>
        <source>Set master channel command has failed! Error in number of a channel.</source>
        <translation>Ошибка назначения опорного канала! Неверный номер канала.</translation>
    </message>
    <message>
        <source>Set new PID factors command has failed!</source>
        <translation>Ошибка команды установки коэффициентов ПИД!</translation>
    </message>
    <message>
        <source>Set new AVE command has failed!</source>
        <translation>Ошибка команды установки AVE!</translation>
    </message>
    <message>
        <source>Get AVE command has failed!</source>
        <translation>Ошибка команды чтения AVE!</translation>
    </message>
    <message>
        <source>Read AVE permission command has failed</source>
        <translation>Ошибка команды чтения разрешения AVE</translation>
    </message>
    <message>
        <source>Set new AVE status command has failed!</source>
        <translation>Ошибка команды установки состояния AVE!</translation>
    </message>
    <message>
        <source>Cannot open the port %1: %2. Serial ports belong to the group dialout: the user must be a member of it (sudo adduser $USER dialout, then log in again).</source>
        <translation>Порт %1 не открывается: %2. Последовательные порты принадлежат группе dialout: пользователь должен входить в неё (sudo adduser $USER dialout, затем войти в систему заново).</translation>
    </message>
    <message>
        <source>Cannot open the port %1: %2</source>
        <translation>Порт %1 не открывается: %2</translation>
    </message>
    <message>
        <source>Enable synchronization command was successfully applied</source>
        <translation>Команда включения синхронизации выполнена</translation>
    </message>
    <message>
        <source>Disable synchronization command was successfully applied</source>
        <translation>Команда выключения синхронизации выполнена</translation>
    </message>
    <message>
        <source>Enable synchronization command has failed!</source>
        <translation>Ошибка команды включения синхронизации!</translation>
    </message>
    <message>
        <source>Disable synchronization command has failed!</source>
        <translation>Ошибка команды выключения синхронизации!</translation>
    </message>
    <message>
        <source>AVE %1 %2</source>
        <translation>AVE %1 %2</translation>
    </message>
    <message>
        <source>Synchronization is finished, delay is %1 ns</source>
        <translation>Синхронизация завершена, задержка %1 нс</translation>
    </message>
    <message>
        <source>Synchronization failed!</source>
        <translation>Ошибка синхронизации!</translation>
    </message>
    <message>
        <source>Failed in attempt # </source>
        <translation>Ошибка в попытке № </translation>
    </message>
    <message>
        <source>No device answered (ports tried: %1); the search goes on.</source>
        <translation>Ни одно устройство не ответило (проверено портов: %1); поиск продолжается.</translation>
    </message>
    <message>
        <source>synchronization on or off</source>
        <translation>включение или выключение синхронизации</translation>
    </message>
    <message>
        <source>phase correction</source>
        <translation>коррекция фазы</translation>
    </message>
    <message>
        <source>new frequency offset</source>
        <translation>новое смещение частоты</translation>
    </message>
    <message>
        <source>new frequency drift</source>
        <translation>новый дрейф частоты</translation>
    </message>
    <message>
        <source>smooth correction</source>
        <translation>плавная коррекция</translation>
    </message>
    <message>
        <source>new RFDEG limit</source>
        <translation>новый предел RFDEG</translation>
    </message>
    <message>
        <source>synchronization to the external 1PPS</source>
        <translation>синхронизация с внешним 1PPS</translation>
    </message>
    <message>
        <source>reading of the 1PPS offset</source>
        <translation>чтение смещения 1PPS</translation>
    </message>
    <message>
        <source>reading of the device clock</source>
        <translation>чтение часов устройства</translation>
    </message>
    <message>
        <source>new date and time</source>
        <translation>новые дата и время</translation>
    </message>
    <message>
        <source>new qualification intervals</source>
        <translation>новые интервалы квалификации</translation>
    </message>
    <message>
        <source>journal download</source>
        <translation>загрузка журнала</translation>
    </message>
    <message>
        <source>journal clearing</source>
        <translation>очистка журнала</translation>
    </message>
    <message>
        <source>new mode</source>
        <translation>новый режим</translation>
    </message>
    <message>
        <source>channel group membership</source>
        <translation>состав группы каналов</translation>
    </message>
    <message>
        <source>new master channel</source>
        <translation>новый опорный канал</translation>
    </message>
    <message>
        <source>new AVE values</source>
        <translation>новые значения AVE</translation>
    </message>
    <message>
        <source>reading of the AVE values</source>
        <translation>чтение значений AVE</translation>
    </message>
    <message>
        <source>reading of the AVE permission</source>
        <translation>чтение разрешения AVE</translation>
    </message>
    <message>
        <source>AVE permission</source>
        <translation>разрешение AVE</translation>
    </message>
    <message>
        <source>reading of the device information</source>
        <translation>чтение сведений об устройстве</translation>
    </message>
    <message>
        <source>reading of the FLL state</source>
        <translation>чтение состояния FLL</translation>
    </message>
    <message>
        <source>reading of the voltage</source>
        <translation>чтение напряжения</translation>
    </message>
    <message>
        <source>new PID factors</source>
        <translation>новые коэффициенты ПИД</translation>
    </message>
    <message>
        <source>reading of the temperature</source>
        <translation>чтение температуры</translation>
    </message>
    <message>
        <source>new channel priorities</source>
        <translation>новые приоритеты каналов</translation>
    </message>
    <message>
        <source>new serial number</source>
        <translation>новый серийный номер</translation>
    </message>
    <message>
        <source>return to factory settings</source>
        <translation>возврат к заводским настройкам</translation>
    </message>
    <message>
        <source>The device reported a temperature of %1 °C, outside what it can measure (%2 to %3 °C): the reading is not used.</source>
        <translation>Устройство сообщило температуру %1 °C вне диапазона измерения (от %2 до %3 °C): показание не используется.</translation>
    </message>
    <message>
        <source>The device reported a voltage of %1 V, outside what it can measure (%2 to %3 V): the reading is not used.</source>
        <translation>Устройство сообщило напряжение %1 В вне диапазона измерения (от %2 до %3 В): показание не используется.</translation>
    </message>
    <message>
        <source>%1 (×%2)</source>
        <translation>%1 (×%2)</translation>
    </message>
    <message>
        <source>The identification reply from %1 came later than %2 ms after the request: it is not taken.</source>
        <translation>Ответ на опознавание от %1 пришёл позже чем через %2 мс после запроса: он не принимается.</translation>
    </message>
    <message>
        <source>No complete identification reply from %1 (%2 of %3 bytes): the reply was cut short or came too late.</source>
        <translation>Нет полного ответа на опознавание от %1 (%2 из %3 байт): ответ укорочен или пришёл слишком поздно.</translation>
    </message>
</context>
<context>
    <name>LoginFamily</name>
    <message>
        <source>Leave developer mode</source>
        <translation>Выйти из режима разработчика</translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation>Режим разработчика</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Смещения</translation>
    </message>
    <message>
        <source>ADEV@1s</source>
        <translation>СКДО@1с</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Frequency offset:</source>
        <translation>Смещение частоты:</translation>
    </message>
    <message>
        <source>Frequency trend:</source>
        <translation>Дрейф частоты:</translation>
    </message>
    <message>
        <source>Time offset to external 1PPS (ns):</source>
        <translation>Сдвиг от внешнего 1PPS, нс:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Rurodoving</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>Подключение прибора</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Offset correction</source>
        <translation>Коррекция смещения</translation>
    </message>
    <message>
        <source>Smooth correction</source>
        <translation>Плавная коррекция</translation>
    </message>
    <message>
        <source>1PPS Synchronization</source>
        <translation>Синхронизация 1PPS</translation>
    </message>
    <message>
        <source>RFDEG Limit</source>
        <translation>Предел RFDEG</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Developer mode</source>
        <translation>Режим разработчика</translation>
    </message>
    <message>
        <source>Test-master</source>
        <translation>Тест-мастер</translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation>Коэффициенты ПИД</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>FLL state</source>
        <translation>Состояние ЧАП</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Return to factory settings</source>
        <translation>Возврат к заводским настройкам</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Показывать сообщения</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>About device</source>
        <translation>О приборе</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>This action will reset some parameters to factory settings. The following parameter values will be set to:
- proportional PID factor to 0.2; 
- integral PID factor to 0.2; 
- derivative PID factor to 0; 
- RFDEG limit to 1e-11. 

Are you sure you want to continue?</source>
        <translation>Некоторые параметры будут возвращены к заводским значениям:
- пропорциональный коэффициент ПИД 0.2; 
- интегральный коэффициент ПИД 0.2; 
- дифференциальный коэффициент ПИД 0; 
- предел RFDEG 1e-11. 

Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No connection to the device: factory settings are not restored.</source>
        <translation>Нет связи с прибором: заводские настройки не восстановлены.</translation>
    </message>
    <message>
        <source>The support page address &quot;%1&quot; is not a web address.</source>
        <translation>Адрес страницы поддержки «%1» не является веб-адресом.</translation>
    </message>
    <message>
        <source>The support page %1 could not be opened in a web browser.</source>
        <translation>Не удалось открыть страницу поддержки %1 в браузере.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Closing the console stops it.</source>
        <translation>Закрытие программы остановит его.</translation>
    </message>
    <message>
        <source>Leaving developer mode stops it.</source>
        <translation>Выход из режима разработчика остановит его.</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Cannot write the message log %1: %2</source>
        <translation>Не удалось записать журнал сообщений %1: %2</translation>
    </message>
</context>
<context>
    <name>MessagePane</name>
    <message>
        <source>Smooth Correction is in progress...</source>
        <translation>Идёт плавная коррекция...</translation>
    </message>
    <message>
        <source>Phase Offset Correction is in progress...</source>
        <translation>Идёт коррекция фазы...</translation>
    </message>
</context>
<context>
    <name>MetricsEndpoint</name>
    <message>
        <source>The metrics address &quot;%1&quot; is not an address and a port (such as 127.0.0.1:9741): the metrics endpoint is off.</source>
        <translation>Адрес метрик &quot;%1&quot; не является адресом и портом (например, 127.0.0.1:9741): метрики выключены.</translation>
    </message>
    <message>
        <source>The metrics endpoint cannot listen on %1: %2</source>
        <translation>Метрики не могут принимать соединения на %1: %2</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>Priority values must be unique!</source>
        <translation>Приоритеты не должны повторяться!</translation>
    </message>
</context>
<context>
    <name>MyMenu</name>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
</context>
<context>
    <name>MyMenu_Graph</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>OFFSET_command</name>
    <message>
        <source>Phase offset correction</source>
        <translation>Коррекция фазы</translation>
    </message>
    <message>
        <source>New offset</source>
        <translation>Новое смещение</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <source>ps</source>
        <translation>пс</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Frequency offset correction</source>
        <translation>Коррекция частоты</translation>
    </message>
    <message>
        <source>Current offset</source>
        <translation>Текущее смещение</translation>
    </message>
    <message>
        <source>Frequency trend correction</source>
        <translation>Коррекция дрейфа</translation>
    </message>
    <message>
        <source>Current trend</source>
        <translation>Текущий дрейф</translation>
    </message>
    <message>
        <source>New trend</source>
        <translation>Новый дрейф</translation>
    </message>
    <message>
        <source>Frequency will be shifted by: 
%1 during %2 s!</source>
        <translation>Частота будет смещена на: 
%1 в течение %2 с!</translation>
    </message>
    <message>
        <source>Frequency will be shifted by: 
%1 during %2 s and  
%3 during 1 s!</source>
        <translation>Частота будет смещена на: 
%1 в течение %2 с и  
%3 в течение 1 с!</translation>
    </message>
</context>
<context>
    <name>OffsetPage</name>
    <message>
        <source>The frequency offset value range is:
from -1.0e-8 to 1.0e-8 with step 1.0e-18.</source>
        <translation>Допустимое смещение частоты:
от -1.0e-8 до 1.0e-8 с шагом 1.0e-18.</translation>
    </message>
    <message>
        <source>The drift offset value range is:
from -8.64e-12 to 8.64e-12 with step 1.0e-18.</source>
        <translation>Допустимый дрейф частоты:
от -8.64e-12 до 8.64e-12 с шагом 1.0e-18.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>The phase offset value range is:
from -2147483 ns to 2147483 ns.</source>
        <translation>Допустимое смещение фазы:
от -2147483 нс до 2147483 нс.</translation>
    </message>
    <message>
        <source>A step of 0 changes nothing: the correction is cancelled, nothing will be sent.</source>
        <translation>Шаг 0 ничего не меняет: коррекция отменена, ничего не будет отправлено.</translation>
    </message>
</context>
<context>
    <name>OutageReport</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>The device does not answer: the values shown are out of date.</source>
        <translation>Устройство не отвечает: показанные значения устарели.</translation>
    </message>
    <message>
        <source>The device answers again after %1.</source>
        <translation>Устройство снова отвечает после перерыва %1.</translation>
    </message>
</context>
<context>
    <name>PID_coef_command</name>
    <message>
        <source>PID factors</source>
        <translation>Коэффициенты ПИД</translation>
    </message>
    <message>
        <source>Proportional PID factor </source>
        <translation>Пропорциональный коэффициент </translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Новое значение</translation>
    </message>
    <message>
        <source>Integral PID factor </source>
        <translation>Интегральный коэффициент </translation>
    </message>
    <message>
        <source>Derivative PID factor</source>
        <translation>Дифференциальный коэффициент</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PPS_SYNC_command</name>
    <message>
        <source>1PPS synchronization</source>
        <translation>Синхронизация 1PPS</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Current offset (ns)</source>
        <translation>Текущее смещение (нс)</translation>
    </message>
    <message>
        <source>External 1 PPS status:</source>
        <translation>Внешний 1PPS:</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПЕН</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>ДОСТУПЕН</translation>
    </message>
</context>
<context>
    <name>ParameterLog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Chan1</source>
        <translation>Кан1</translation>
    </message>
    <message>
        <source>Chan2</source>
        <translation>Кан2</translation>
    </message>
    <message>
        <source>Chan3</source>
        <translation>Кан3</translation>
    </message>
    <message>
        <source>Chan4</source>
        <translation>Кан4</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Дрейф</translation>
    </message>
    <message>
        <source>Offset1</source>
        <translation>Смещ1</translation>
    </message>
    <message>
        <source>Offset2</source>
        <translation>Смещ2</translation>
    </message>
    <message>
        <source>Offset3</source>
        <translation>Смещ3</translation>
    </message>
    <message>
        <source>Offset4</source>
        <translation>Смещ4</translation>
    </message>
    <message>
        <source>ADEV1</source>
        <translation>СКДО1</translation>
    </message>
    <message>
        <source>ADEV2</source>
        <translation>СКДО2</translation>
    </message>
    <message>
        <source>ADEV3</source>
        <translation>СКДО3</translation>
    </message>
    <message>
        <source>ADEV4</source>
        <translation>СКДО4</translation>
    </message>
    <message>
        <source>%-9s %-29s %-9s %-9s %-9s %-9s %-14s %-14s %-10s %-10s %-10s %-10s %-9s %-9s %-9s %-9s</source>
        <translation>%-9s %-29s %-9s %-9s %-9s %-9s %-14s %-14s %-10s %-10s %-10s %-10s %-9s %-9s %-9s %-9s</translation>
    </message>
    <message>
        <source>Cannot write the parameter log %1: %2</source>
        <translation>Не удалось записать журнал параметров %1: %2</translation>
    </message>
</context>
<context>
    <name>PlotExport</name>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Изображения (*.png *.jpg)</translation>
    </message>
    <message>
        <source>The image could not be saved to %1: %2</source>
        <translation>Не удалось сохранить изображение в %1: %2</translation>
    </message>
    <message>
        <source>The image was saved to %1</source>
        <translation>Изображение сохранено в %1</translation>
    </message>
    <message>
        <source>The image could not be saved to %1</source>
        <translation>Не удалось сохранить изображение в %1</translation>
    </message>
    <message>
        <source>The plot was copied to the clipboard.</source>
        <translation>График скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>The plot could not be copied to the clipboard.</source>
        <translation>Не удалось скопировать график в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>PortLock</name>
    <message>
        <source>The port %1 is in use by another Quelmar (process %2 on %3): only one console or service may poll a device. Close the other one, or stop the service, first.</source>
        <translation>Порт %1 занят другим экземпляром Quelmar (процесс %2 на %3): опрашивать прибор может только одна консоль или служба. Сначала закройте другую консоль или остановите службу.</translation>
    </message>
    <message>
        <source>The lock of the port %1 cannot be taken (%2): the port is not polled.</source>
        <translation>Не удалось заблокировать порт %1 (%2): порт не опрашивается.</translation>
    </message>
</context>
<context>
    <name>QUAL_INTERVAL_command</name>
    <message>
        <source>Qualification interval</source>
        <translation>Интервал оценки</translation>
    </message>
    <message>
        <source>Channel 1:</source>
        <translation>Канал 1:</translation>
    </message>
    <message>
        <source>Channel 2:</source>
        <translation>Канал 2:</translation>
    </message>
    <message>
        <source>Channel 3:</source>
        <translation>Канал 3:</translation>
    </message>
    <message>
        <source>Channel 4:</source>
        <translation>Канал 4:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QualificationPage</name>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>RepeatLimiter</name>
    <message>
        <source>%1 (%2 more in the last minute)</source>
        <translation>%1 (ещё %2 раз за последнюю минуту)</translation>
    </message>
</context>
<context>
    <name>SCONTROL_command</name>
    <message>
        <source>Smooth correction</source>
        <translation>Плавная коррекция</translation>
    </message>
    <message>
        <source>Current freq. offset</source>
        <translation>Текущее смещение</translation>
    </message>
    <message>
        <source>New freq. offset</source>
        <translation>Новое смещение</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <source>ps</source>
        <translation>пс</translation>
    </message>
    <message>
        <source>Interval between corrections (s)</source>
        <translation>Интервал коррекций (с)</translation>
    </message>
    <message>
        <source>Number of corrections</source>
        <translation>Число коррекций</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Offset increments</source>
        <translation>Шаги смещения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SYNCHR_command</name>
    <message>
        <source>Mode, synchronization</source>
        <translation>Режим, синхронизация</translation>
    </message>
    <message>
        <source>SWITCHING mode</source>
        <translation>Режим РЕЗЕРВИРОВАНИЯ</translation>
    </message>
    <message>
        <source>AVERAGING mode</source>
        <translation>Режим СУММИРОВАНИЯ</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Опорный</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>In Group</source>
        <translation>В группе</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Synchronization is ON</source>
        <translation>Синхронизация включена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>RurodovTarvo. Serial number</source>
        <translation>RurodovTarvo. Серийный номер</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Incorrect format: five digits are needed, as in 123 45.</source>
        <translation>Неверный формат: нужны пять цифр, например 123 45.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>RurodovTarvo. Control</source>
        <translation>RurodovTarvo. Управление</translation>
    </message>
    <message>
        <source>Mode, synchronization</source>
        <translation>Режим, синхронизация</translation>
    </message>
    <message>
        <source>Offset correction</source>
        <translation>Коррекция смещения</translation>
    </message>
    <message>
        <source>Smooth correction</source>
        <translation>Плавная коррекция</translation>
    </message>
    <message>
        <source>RFDEG limit</source>
        <translation>Предел RFDEG</translation>
    </message>
    <message>
        <source>1PPS synchronization</source>
        <translation>Синхронизация 1PPS</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Qualification interval</source>
        <translation>Интервал оценки</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>AVE control</source>
        <translation>Управление AVE</translation>
    </message>
    <message>
        <source>IRIG &amp; NTP</source>
        <translation>IRIG и NTP</translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation>Коэффициенты ПИД</translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
</context>
<context>
    <name>SmoothPage</name>
    <message>
        <source>time, s</source>
        <translation>время, с</translation>
    </message>
    <message>
        <source>freq offset</source>
        <translation>смещение частоты</translation>
    </message>
    <message>
        <source>Iteration: </source>
        <translation>Шаг: </translation>
    </message>
    <message>
        <source>The Frequency offset value range is:
from -1.0e-8 to -1.0e-18, 0, from 1.0e-18 to 1.0e-8.</source>
        <translation>Допустимое смещение частоты:
от -1.0e-8 до -1.0e-18, 0, от 1.0e-18 до 1.0e-8.</translation>
    </message>
</context>
<context>
    <name>StabilityTableModel</name>
    <message>
        <source>WPM</source>
        <translation>БФШ</translation>
    </message>
    <message>
        <source>FPM</source>
        <translation>ФФШ</translation>
    </message>
    <message>
        <source>WFM</source>
        <translation>БЧШ</translation>
    </message>
    <message>
        <source>FFM</source>
        <translation>ФЧШ</translation>
    </message>
    <message>
        <source>RWFM</source>
        <translation>СБЧ</translation>
    </message>
    <message>
        <source>FWFM</source>
        <translation>ФБЧ</translation>
    </message>
    <message>
        <source>RRFM</source>
        <translation>СББЧ</translation>
    </message>
    <message>
        <source>white PM</source>
        <translation>белый фазовый шум</translation>
    </message>
    <message>
        <source>flicker PM</source>
        <translation>фликкерный фазовый шум</translation>
    </message>
    <message>
        <source>white FM</source>
        <translation>белый частотный шум</translation>
    </message>
    <message>
        <source>flicker FM</source>
        <translation>фликкерный частотный шум</translation>
    </message>
    <message>
        <source>random-walk FM</source>
        <translation>случайное блуждание частоты</translation>
    </message>
    <message>
        <source>flicker-walk FM</source>
        <translation>фликкерное блуждание частоты</translation>
    </message>
    <message>
        <source>random-run FM</source>
        <translation>случайный бег частоты</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>%1 (B1 ratio)</source>
        <translation>%1 (по отношению B1)</translation>
    </message>
    <message>
        <source>%1 (as the nearest τ)</source>
        <translation>%1 (как при ближайшем τ)</translation>
    </message>
    <message>
        <source>τ, s</source>
        <translation>τ, с</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Шум</translation>
    </message>
    <message>
        <source>ADEV</source>
        <translation>ADEV</translation>
    </message>
    <message>
        <source>MDEV</source>
        <translation>MDEV</translation>
    </message>
    <message>
        <source>HDEV</source>
        <translation>HDEV</translation>
    </message>
    <message>
        <source>TDEV, s</source>
        <translation>TDEV, с</translation>
    </message>
    <message>
        <source>TIE rms, s</source>
        <translation>TIE ср. кв., с</translation>
    </message>
    <message>
        <source>MTIE, s</source>
        <translation>MTIE, с</translation>
    </message>
    <message>
        <source>ADEV terms</source>
        <translation>Членов ADEV</translation>
    </message>
    <message>
        <source>low</source>
        <translation>от</translation>
    </message>
    <message>
        <source>high</source>
        <translation>до</translation>
    </message>
</context>
<context>
    <name>StabilityView</name>
    <message>
        <source>%1 %2, s</source>
        <translation>%1 %2, с</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>σ(τ); TDEV, TIE rms and MTIE in seconds</source>
        <translation>σ(τ); TDEV, TIE ср. кв. и MTIE в секундах</translation>
    </message>
    <message>
        <source>Time error, s</source>
        <translation>Ошибка времени, с</translation>
    </message>
    <message>
        <source>Deviation σ(τ)</source>
        <translation>Девиация σ(τ)</translation>
    </message>
    <message>
        <source>Too few samples for a stability analysis: it needs a stretch of at least four sample periods without a gap.</source>
        <translation>Слишком мало отсчётов для расчёта нестабильности: нужен участок без разрывов длиной не менее четырёх периодов отсчёта.</translation>
    </message>
    <message>
        <source>Sample period τ0 = %1 s; %2 samples analysed, %3 left out (another sample period, or alone between gaps). Intervals at %4 % confidence from the noise identified at each τ.</source>
        <translation>Период отсчётов τ0 = %1 с; обработано отсчётов: %2, не учтено: %3 (другой период отсчётов или одиночные между разрывами). Доверительные интервалы %4 % по типу шума, определённому при каждом τ.</translation>
    </message>
    <message>
        <source>%1: the values do not change over the range (deviation 0).</source>
        <translation>%1: значения в интервале не меняются (девиация 0).</translation>
    </message>
    <message>
        <source>%1: lowest ADEV %2 (%3 to %4) at τ = %5 s; noise at τ0: %6.</source>
        <translation>%1: наименьшая ADEV %2 (от %3 до %4) при τ = %5 с; шум при τ0: %6.</translation>
    </message>
    <message>
        <source>Drift removed: %1 per day.</source>
        <translation>Дрейф убран: %1 в сутки.</translation>
    </message>
    <message>
        <source>octaves</source>
        <translation>октавы</translation>
    </message>
    <message>
        <source>1, 2, 4, 10, ...</source>
        <translation>1, 2, 4, 10, ...</translation>
    </message>
    <message>
        <source>about 10 a decade</source>
        <translation>около 10 на декаду</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: lowest ADEV %2 at τ = %3 s; noise at τ0: %4.</source>
        <translation>%1: наименьшая ADEV %2 при τ = %3 с; шум при τ0: %4.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>The configuration file %1 does not exist.</source>
        <translation>Файл конфигурации %1 не существует.</translation>
    </message>
</context>
<context>
    <name>StartupFolders</name>
    <message>
        <source>Folders in use: configuration %1, logs %2, data %3.</source>
        <translation>Используемые папки: конфигурация %1, журналы %2, данные %3.</translation>
    </message>
    <message>
        <source>Default configuration %1 copied to %2.</source>
        <translation>Конфигурация по умолчанию %1 скопирована в %2.</translation>
    </message>
    <message>
        <source>Cannot copy the default configuration %1 to %2: %3</source>
        <translation>Не удалось скопировать конфигурацию по умолчанию %1 в %2: %3</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
</context>
<context>
    <name>StatusDisplay</name>
    <message>
        <source>No connection</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Synchronization OK</source>
        <translation>Синхронизация в норме</translation>
    </message>
    <message>
        <source>No synchronization!</source>
        <translation>Нет синхронизации!</translation>
    </message>
    <message>
        <source>UNAVAILABLE</source>
        <translation>НЕДОСТУПЕН</translation>
    </message>
    <message>
        <source>Initial signal estimation, %1 s</source>
        <translation>Оценка сигналов, %1 с</translation>
    </message>
    <message>
        <source>No reply from the device</source>
        <translation>Устройство не отвечает</translation>
    </message>
    <message>
        <source>— not read yet</source>
        <translation>— ещё не прочитан</translation>
    </message>
    <message>
        <source>— no connection</source>
        <translation>— нет связи</translation>
    </message>
    <message>
        <source>Looking for the device...</source>
        <translation>Поиск устройства...</translation>
    </message>
</context>
<context>
    <name>TestMasterBar</name>
    <message>
        <source>Stop the test</source>
        <translation>Остановить тест</translation>
    </message>
    <message>
        <source>Test-master running: iteration %1, next switch in %2 s</source>
        <translation>Тест-мастер: итерация %1, до переключения %2 с</translation>
    </message>
    <message>
        <source>Test-master running: iteration %1, switch under way</source>
        <translation>Тест-мастер: итерация %1, идёт переключение</translation>
    </message>
</context>
<context>
    <name>TestMasterRun</name>
    <message>
        <source>Iteration</source>
        <translation>Итерация</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Опорный</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>Test-master started: the master switches between %1 and %2 every %3 s; results in %4.</source>
        <translation>Тест-мастер запущен: опорный канал переключается между %1 и %2 каждые %3 с; результаты в %4.</translation>
    </message>
    <message>
        <source>Test-master stopped after %1 switches; results in %2.</source>
        <translation>Тест-мастер остановлен после переключений: %1; результаты в %2.</translation>
    </message>
    <message>
        <source>The test-master result file %1 cannot be written: %2</source>
        <translation>Не удаётся записать файл результатов теста %1: %2</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>Device information</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MICROSTEPPER COMBINER SYNTHESIZER
</source>
        <translation>МИКРОШАГОВЫЙ СИНТЕЗАТОР-КОМБИНАТОР
</translation>
    </message>
    <message>
        <source>Serial number: </source>
        <translation>Серийный номер: </translation>
    </message>
    <message>
        <source>CPU Firmware version: </source>
        <translation>Версия ПО процессора: </translation>
    </message>
    <message>
        <source>Comparator version: </source>
        <translation>Версия компаратора: </translation>
    </message>
    <message>
        <source>PLIS CPU version: </source>
        <translation>Версия ПЛИС процессора: </translation>
    </message>
    <message>
        <source>OSF version: </source>
        <translation>Версия ОСФ: </translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
    <message>
        <source>Program information</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Questions about the device or this program: contact the maker&apos;s support service (Help &gt; Support).</source>
        <translation>Вопросы о приборе и программе: обратитесь в службу поддержки изготовителя (Справка &gt; Поддержка).</translation>
    </message>
    <message>
        <source>Outer comparator version: </source>
        <translation>Версия внешнего компаратора: </translation>
    </message>
    <message>
        <source>Program for %1 and %2 Rurodoving and Control
 Version: </source>
        <translation>%1 и %2: программа контроля и управления
 Версия: </translation>
    </message>
</context>
<context>
    <name>graphDialog</name>
    <message>
        <source>RurodovTarvo. Graphs</source>
        <translation>RurodovTarvo. Графики</translation>
    </message>
    <message>
        <source>Update period (s)</source>
        <translation>Обновление (с)</translation>
    </message>
    <message>
        <source>Graph visibility</source>
        <translation>Видимость графиков</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>RFD1</source>
        <translation>RFD1</translation>
    </message>
    <message>
        <source>RFD2</source>
        <translation>RFD2</translation>
    </message>
    <message>
        <source>RFD3</source>
        <translation>RFD3</translation>
    </message>
    <message>
        <source>RFD4</source>
        <translation>RFD4</translation>
    </message>
    <message>
        <source>RFDEG1</source>
        <translation>RFDEG1</translation>
    </message>
    <message>
        <source>RFDEG2</source>
        <translation>RFDEG2</translation>
    </message>
    <message>
        <source>RFDEG3</source>
        <translation>RFDEG3</translation>
    </message>
    <message>
        <source>RFDEG4</source>
        <translation>RFDEG4</translation>
    </message>
    <message>
        <source>RFD and RFDEG</source>
        <translation>RFD и RFDEG</translation>
    </message>
    <message>
        <source>Internal temperature, °C</source>
        <translation>Внутренняя температура, °C</translation>
    </message>
    <message>
        <source>RFD %1</source>
        <translation>RFD %1</translation>
    </message>
    <message>
        <source>RFDEG %1</source>
        <translation>RFDEG %1</translation>
    </message>
</context>
<context>
    <name>paramDialog</name>
    <message>
        <source>RurodovTarvo. FLL state</source>
        <translation>RurodovTarvo. Состояние ЧАП</translation>
    </message>
    <message>
        <source>DAC codes</source>
        <translation>Коды ЦАП</translation>
    </message>
    <message>
        <source>DAC code 1</source>
        <translation>Код ЦАП 1</translation>
    </message>
    <message>
        <source>DAC code 2</source>
        <translation>Код ЦАП 2</translation>
    </message>
    <message>
        <source>PID factors</source>
        <translation>Коэффициенты ПИД</translation>
    </message>
    <message>
        <source>Proportional PID factor</source>
        <translation>Пропорциональный коэффициент</translation>
    </message>
    <message>
        <source>Integral PID factor</source>
        <translation>Интегральный коэффициент</translation>
    </message>
    <message>
        <source>Derivative PID factor</source>
        <translation>Дифференциальный коэффициент</translation>
    </message>
    <message>
        <source>DC supply voltage value, V</source>
        <translation>Напряжение питания, В</translation>
    </message>
    <message>
        <source>Internal temperature value, °C</source>
        <translation>Внутренняя температура, °C</translation>
    </message>
    <message>
        <source>RFDEG Limit</source>
        <translation>Предел RFDEG</translation>
    </message>
</context>
<context>
    <name>testMaster</name>
    <message>
        <source>RurodovTarvo. Test-master</source>
        <translation>RurodovTarvo. Тест-мастер</translation>
    </message>
    <message>
        <source>Signal 1</source>
        <translation>Сигнал 1</translation>
    </message>
    <message>
        <source>Signal 2</source>
        <translation>Сигнал 2</translation>
    </message>
    <message>
        <source>Period, s</source>
        <translation>Период, с</translation>
    </message>
    <message>
        <source>(recommended period between
 switching is 600 seconds)</source>
        <translation>(рекомендуемый период
 переключения 600 секунд)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Опорный</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Итерация</translation>
    </message>
    <message>
        <source>RurodovTarvo</source>
        <translation>RurodovTarvo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Switch to reservation mode first!</source>
        <translation>Сначала включите режим резервирования!</translation>
    </message>
    <message>
        <source>Period should be more than 50 seconds!</source>
        <translation>Период должен быть не менее 50 секунд!</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. 
Would you like to create it?</source>
        <translation>Папка %1 не существует. 
Создать её?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>Two signals are needed: the device sees fewer than two channels.</source>
        <translation>Нужны два сигнала: устройство видит меньше двух каналов.</translation>
    </message>
    <message>
        <source>Choose the folder of the result files first.</source>
        <translation>Сначала выберите папку для файлов результатов.</translation>
    </message>
    <message>
        <source>A test-master run is going on (iteration %1). %2</source>
        <translation>Идёт тест-мастер (итерация %1). %2</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Остановить тест</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Closing this window stops it.</source>
        <translation>Закрытие этого окна остановит его.</translation>
    </message>
</context>
</TS>
