// Control lines the simulator takes on its standard input.

#include "controlinterpreter.h"
#include "protocol.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Builds a request with an empty payload from the first three characters of the command, so every
// command passed here needs at least three characters.
QByteArray request(const char *command)
{
    return protocol::buildRequest(command[0], command[1], command[2]);
}

} // namespace

// Every slot builds its own SimDevice and a ControlInterpreter bound to it, so no fault, silence
// or patch carries over from one row or slot to the next.
class TestControlInterpreter : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void faultLineChangesReplies_data();
    void faultLineChangesReplies();
    void clearEndsFaultsAndSilence();
    void setChangesLaterReplies();
    void dumpIsOneLineOfState();
};

// Each row gives a control line, the start its answer must have and whether the line ends the
// session. An empty start means no answer at all, as for blank and '#' lines. "error: mode" also
// checks that a refused set names the field it refused. Only "quit" sets quit.
void TestControlInterpreter::answers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answerStart");
    QTest::addColumn<bool>("quit");

    QTest::newRow("fault") << "fault P10 badcrc" << "ok" << false;
    QTest::newRow("fault for all commands") << "fault * late:200" << "ok" << false;
    QTest::newRow("clear") << "clear" << "ok" << false;
    QTest::newRow("silence") << "silence 2.5" << "ok" << false;
    QTest::newRow("set") << R"(set {"offset": 3e-13})" << "ok" << false;
    QTest::newRow("quit") << "quit" << "ok" << true;
    QTest::newRow("blank line") << "   " << "" << false;
    QTest::newRow("comment") << "# fault P10 badcrc" << "" << false;

    QTest::newRow("fault without mode") << "fault P10" << "error: " << false;
    QTest::newRow("fault with bad key") << "fault P1 badcrc" << "error: " << false;
    QTest::newRow("unknown fault") << "fault P10 broken" << "error: " << false;
    QTest::newRow("late without time") << "fault P10 late" << "error: " << false;
    QTest::newRow("silence without time") << "silence" << "error: " << false;
    QTest::newRow("negative silence") << "silence -1" << "error: " << false;
    QTest::newRow("set without object") << "set [1]" << "error: " << false;
    QTest::newRow("set with broken JSON") << "set {\"offset\":" << "error: " << false;
    QTest::newRow("set with bad value") << R"(set {"mode": "fast"})" << "error: mode" << false;
    QTest::newRow("unknown command") << "reboot" << "error: " << false;
}

void TestControlInterpreter::answers()
{
    QFETCH(QString, line);
    QFETCH(QString, answerStart);
    QFETCH(bool, quit);

    SimDevice device;
    ControlInterpreter interpreter(device);
    const ControlInterpreter::Result result = interpreter.execute(line);
    // An empty prefix would match any answer through startsWith, so the empty case is checked as
    // an empty output instead.
    if (answerStart.isEmpty())
        QVERIFY(result.output.isEmpty());
    else
        QVERIFY2(result.output.startsWith(answerStart.toUtf8()), result.output.constData());
    // Each answer, accepted or refused, must be a single line without a newline.
    QVERIFY(!result.output.contains('\n'));
    QCOMPARE(result.quit, quit);
}

// Reply sizes are in bytes. Untouched, P10 answers with 20 bytes and PD0 with 16, which is 12
// bytes of frame plus 8 and 4 bytes of payload. "*" reaches both commands. A refused fault line
// leaves both sizes at their defaults.
void TestControlInterpreter::faultLineChangesReplies_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("detectReplySize");
    QTest::addColumn<int>("dacReplySize");

    QTest::newRow("one command silent") << "fault P10 silent" << 0 << 16;
    QTest::newRow("all commands silent") << "fault * silent" << 0 << 0;
    QTest::newRow("one command short") << "fault PD0 short:3" << 20 << 13;
    QTest::newRow("refused fault changes nothing") << "fault P10 short:x" << 20 << 16;
}

void TestControlInterpreter::faultLineChangesReplies()
{
    QFETCH(QString, line);
    QFETCH(int, detectReplySize);
    QFETCH(int, dacReplySize);

    SimDevice device;
    ControlInterpreter interpreter(device);
    interpreter.execute(line);
    // A silent command gives an empty byte array, so its size is 0.
    QCOMPARE(device.handle(request("P10")).bytes.size(), detectReplySize);
    QCOMPARE(device.handle(request("PD0")).bytes.size(), dacReplySize);
}

// Sets a bad-CRC fault and 60 s of silence, checks that silence wins while it lasts, then checks
// that one "clear" removes both.
void TestControlInterpreter::clearEndsFaultsAndSilence()
{
    SimDevice device;
    ControlInterpreter interpreter(device);
    QCOMPARE(interpreter.execute(QStringLiteral("fault P10 badcrc")).output, QByteArray("ok"));
    QCOMPARE(interpreter.execute(QStringLiteral("silence 60")).output, QByteArray("ok"));
    QVERIFY(device.handle(request("P10")).isEmpty());

    QCOMPARE(interpreter.execute(QStringLiteral("clear")).output, QByteArray("ok"));
    const QByteArray reply = device.handle(request("P10")).bytes;
    // A reply that protocol::checkReply calls Valid for P10 shows that the bad-CRC fault is gone
    // as well as the silence.
    QCOMPARE(protocol::checkReply(reply, 8, "P10"), protocol::ReplyStatus::Valid);
}

void TestControlInterpreter::setChangesLaterReplies()
{
    SimDevice device;
    ControlInterpreter interpreter(device);
    // In the channels array each entry patches the channel at its position, so the empty first
    // object leaves channel 1 as it was.
    QCOMPARE(interpreter.execute(QStringLiteral(R"(set {"dac": {"fine": 258}, "channels": [{}, {"signal": false}]})"))
                 .output,
             QByteArray("ok"));
    // fine code 258 = 02 01 at reply bytes 10..11; channel 2 loses its signal.
    QCOMPARE(device.handle(request("PD0")).bytes.mid(8, 4).toHex(' '), QByteArray("00 08 02 01"));
    // All eight P10 payload bytes are compared at once, so the other channels must stay as they
    // were while channel 2 changes.
    QCOMPARE(device.handle(request("P10")).bytes.mid(8, 8).toHex(' '), QByteArray("01 00 00 00 01 00 00 00"));
}

// Setting the temperature to 39.75, which is not its default, shows that dump reports the live
// state. 39.75 is exact in binary, so it can be compared exactly as a double.
void TestControlInterpreter::dumpIsOneLineOfState()
{
    SimDevice device;
    device.state().temperature = 39.75;
    ControlInterpreter interpreter(device);
    const QByteArray output = interpreter.execute(QStringLiteral("dump")).output;
    QVERIFY(!output.contains('\n'));
    const QJsonObject dumped = QJsonDocument::fromJson(output).object();
    QCOMPARE(dumped.value(QStringLiteral("temperature")).toDouble(), 39.75);
    // The dumped object must equal toJson() as a whole, not just the temperature field.
    QCOMPARE(dumped, device.state().toJson());
}

// QTEST_APPLESS_MAIN runs the slots with no application object.
QTEST_APPLESS_MAIN(TestControlInterpreter)
#include "tst_controlinterpreter.moc"
