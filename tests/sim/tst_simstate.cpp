// The simulated device's state and its JSON form.

#include "simstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QJsonObject parseObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The value at "channels/1/role" style paths of a JSON object.
QJsonValue valueAt(const QJsonObject &root, const QString &path)
{
    QJsonValue v = root;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(part);
    }
    return v;
}

} // namespace

class TestSimState : public QObject
{
    Q_OBJECT
private slots:
    void defaultFileIsTheBuiltInPicture();
    void saveAndLoadKeepEverything();
    void missingKeysTakeDefaults();
    void merge_data();
    void merge();
    void badValuesAreRefused_data();
    void badValuesAreRefused();
    void loadReportsTheFile_data();
    void loadReportsTheFile();
};

void TestSimState::defaultFileIsTheBuiltInPicture()
{
    SimState fromFile;
    fromFile.offset = 0;  // make sure load() really fills it in
    QString error;
    QVERIFY2(SimState::load(QStringLiteral(QUELMAR_SOURCE_DIR "/sim/default-state.json"), &fromFile, &error),
             qPrintable(error));
    QCOMPARE(fromFile.toJson(), SimState().toJson());
}

void TestSimState::saveAndLoadKeepEverything()
{
    SimState state;
    state.identification = QStringLiteral("Ч7-Tarvo #999 99");
    state.channels[3] = ChannelState{true, true, true, 4, 6, true, 1200};
    state.mode = SimState::Mode::Averaging;
    state.aveEnabled = true;
    state.syncState = 0;
    state.initEstimation = 65535;
    state.rfd = {1e-12, 2e-12, 3e-12, 4e-12};
    state.dac = {1, 65535};
    state.temperature = -5.25;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QString error;
    QVERIFY2(state.save(path, &error), qPrintable(error));
    SimState loaded;
    QVERIFY2(SimState::load(path, &loaded, &error), qPrintable(error));
    QCOMPARE(loaded.toJson(), state.toJson());
    QCOMPARE(loaded.channels[3].role, 6);
    QCOMPARE(loaded.mode, SimState::Mode::Averaging);
}

void TestSimState::missingKeysTakeDefaults()
{
    SimState state;
    QString error;
    QVERIFY2(SimState::fromJson(parseObject(R"({"offset": 5e-13, "channels": [{"error": true}]})"), &state,
                                &error),
             qPrintable(error));

    SimState expected;
    expected.offset = 5e-13;
    expected.channels[0].error = true;
    QCOMPARE(state.toJson(), expected.toJson());
}

void TestSimState::merge_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");  // JSON of the value at path, as an array element

    QTest::newRow("top-level number") << QByteArray(R"({"offset": 2e-13})") << "offset" << QByteArray("[2e-13]");
    QTest::newRow("changed channel field")
        << QByteArray(R"({"channels": [{}, {"signal": false}]})") << "channels/1/signal" << QByteArray("[false]");
    QTest::newRow("other fields of that channel stay")
        << QByteArray(R"({"channels": [{}, {"signal": false}]})") << "channels/1/role"
        << QByteArray(R"(["backup3"])");
    QTest::newRow("channels after the patch stay")
        << QByteArray(R"({"channels": [{"signal": false}]})") << "channels/2/estimation" << QByteArray("[777]");
    QTest::newRow("role cleared with null")
        << QByteArray(R"({"channels": [{"role": null}]})") << "channels/0/role" << QByteArray("[null]");
    QTest::newRow("array element replaced")
        << QByteArray(R"({"adev": [5e-12]})") << "adev/0" << QByteArray("[5e-12]");
    QTest::newRow("later array elements stay")
        << QByteArray(R"({"adev": [5e-12]})") << "adev/1" << QByteArray("[1e-11]");
    QTest::newRow("nested object merged")
        << QByteArray(R"({"dac": {"fine": 100}})") << "dac/coarse" << QByteArray("[100]");
    QTest::newRow("mode") << QByteArray(R"({"mode": "averaging"})") << "mode" << QByteArray(R"(["averaging"])");
}

void TestSimState::merge()
{
    QFETCH(QByteArray, patch);
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);

    // Start away from the defaults, so that a merge cannot pass for a reset.
    SimState state;
    for (ChannelState &ch : state.channels) {
        ch.role = 3;
        ch.estimation = 777;
    }
    state.adev = {1e-11, 1e-11, 1e-11, 1e-11};
    state.dac.coarse = 100;
    QString error;
    QVERIFY2(state.merge(parseObject(patch), &error), qPrintable(error));
    QCOMPARE(valueAt(state.toJson(), path), QJsonDocument::fromJson(expected).array().at(0));
}

void TestSimState::badValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("where");  // what the message must name

    QTest::newRow("unknown key") << QByteArray(R"({"ofset": 1})") << "ofset";
    QTest::newRow("priority 5") << QByteArray(R"({"channels": [{"priority": 5}]})") << "channels[0].priority";
    QTest::newRow("priority 0") << QByteArray(R"({"channels": [{}, {"priority": 0}]})") << "channels[1].priority";
    QTest::newRow("no back-up 7") << QByteArray(R"({"channels": [{"role": "backup7"}]})") << "channels[0].role";
    QTest::newRow("estimation too big")
        << QByteArray(R"({"channels": [{}, {}, {"estimation": 65536}]})") << "channels[2].estimation";
    QTest::newRow("estimation not whole")
        << QByteArray(R"({"channels": [{"estimation": 1.5}]})") << "channels[0].estimation";
    QTest::newRow("flag as text") << QByteArray(R"({"channels": [{"signal": "yes"}]})") << "channels[0].signal";
    QTest::newRow("channel not an object") << QByteArray(R"({"channels": [{}, 3]})") << "channels[1]";
    QTest::newRow("five channels") << QByteArray(R"({"channels": [{}, {}, {}, {}, {}]})") << "channels";
    QTest::newRow("five weights") << QByteArray(R"({"weight": [1, 0, 0, 0, 0]})") << "weight";
    QTest::newRow("weight as text") << QByteArray(R"({"weight": ["1"]})") << "weight";
    QTest::newRow("unknown mode") << QByteArray(R"({"mode": "fast"})") << "mode";
    QTest::newRow("dac out of range") << QByteArray(R"({"dac": {"coarse": -1}})") << "dac.coarse";
    QTest::newRow("unknown dac key") << QByteArray(R"({"dac": {"medium": 1}})") << "dac.medium";
    QTest::newRow("serial number too long") << QByteArray(R"({"serialNumber": "1234567"})") << "serialNumber";
    QTest::newRow("offset as text") << QByteArray(R"({"offset": "1e-13"})") << "offset";
}

// A wrong value is named in the message, and neither reading nor merging
// changes anything.
void TestSimState::badValuesAreRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, where);

    SimState untouched;
    untouched.offset = 7e-13;
    const QJsonObject before = untouched.toJson();

    SimState read = untouched;
    QString error;
    QVERIFY(!SimState::fromJson(parseObject(json), &read, &error));
    QVERIFY2(error.startsWith(where + QLatin1Char(':')), qPrintable(error));
    QCOMPARE(read.toJson(), before);

    SimState merged = untouched;
    error.clear();
    QVERIFY(!merged.merge(parseObject(json), &error));
    QVERIFY2(error.startsWith(where + QLatin1Char(':')), qPrintable(error));
    QCOMPARE(merged.toJson(), before);
}

void TestSimState::loadReportsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file at all

    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{offset: 1");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    QTest::newRow("bad value") << QByteArray(R"({"mode": 2})");
}

void TestSimState::loadReportsTheFile()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    SimState state;
    QString error;
    QVERIFY(!SimState::load(path, &state, &error));
    QVERIFY2(error.startsWith(path + QLatin1Char(':')), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestSimState)
#include "tst_simstate.moc"
