#pragma once

// The number, date and time fields of a window (spin boxes and date/time
// edits): what a field cannot take is said at once on the window's warning
// label instead of being dropped without a word. Such a field refuses a
// keystroke that would leave it outside its range, and when the focus leaves
// it (or Enter is pressed) it puts back its last value in place of an entry
// it cannot take. Either marks the field: until its text changes to one it
// holds (the operator corrects it, or the window puts a value in), OK must
// send nothing, so that it never sends a value other than the one the
// operator meant and saw.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAbstractSpinBox;
class QLabel;
class QWidget;

class EntryGuard : public QObject
{
    Q_OBJECT

public:
    // The field's name in the current language ("Channel 1").
    using Name = std::function<QString()>;

    explicit EntryGuard(QLabel *warning, QObject *parent = nullptr);

    void watch(QAbstractSpinBox *field, Name name);

    // True when every field holds the value its text shows. Otherwise a
    // message box over `parent` names the first field that does not and
    // what it takes, that field gets the focus, and OK must send nothing.
    bool allTaken(QWidget *parent);
    // The window put values into its fields: no field is marked, no warning.
    void reset();
    // The warning again in the language now installed.
    void retranslate();

    QString warning() const;
    // What a field takes: "from 600 to 32767".
    static QString range(const QAbstractSpinBox *field);

signals:
    // The field refused what the operator typed, or put its last value back.
    void refused(QAbstractSpinBox *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field {
        QPointer<QAbstractSpinBox> box;
        Name name;
        bool marked = false;
        QString markedText;   // the field's text when it was marked
        QString attempt;      // what it did not take, when known
        bool attemptKnown = false;
        bool leaving = false; // the focus leaves or Enter was pressed
        QString leftText;     // the text then
        bool leftAcceptable = true;
    };
    Field *find(const QObject *watched);
    void mark(Field &field, const QString &attempt, bool attemptKnown);
    void textChanged(Field &field);
    void leftField(Field &field);
    QString describe(const Field &field) const;
    void showWarning();

    QLabel *m_warning;
    std::vector<Field> m_fields;
    int m_shown = -1;  // the field whose warning the label shows
};
