/*
 * Questions the program's accessibility tree through a Python script that answers in JSON. Each
 * question is a separate run of the script, whereas listening keeps one process going in the
 * background: startListening() comes before the actions to be observed, events() after them.
 */
#include "screen_reader.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>

namespace e2e {

namespace {
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Reader = QStringLiteral(PUNKT_ATSPI_READER);
} // namespace

ScreenReader::~ScreenReader()
{
    if (listener_ != nullptr) {
        listener_->kill();
        listener_->waitForFinished(3000);
    }
}

QJsonValue ScreenReader::ask(const QStringList& arguments, bool* ok)
{
    bool ran = false;
    const QByteArray out = session_.run(Python, QStringList{Reader} + arguments, &ran, 20000);
    if (ok != nullptr) {
        *ok = ran;
    }
    // The brackets make a bare value such as null or a string a valid document; the answer is then
    // the array's first element. A failed run gives null whatever was printed.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + out.trimmed() + "]");
    return ran ? document.array().at(0) : QJsonValue();
}

bool ScreenReader::activate()
{
    bool ok = false;
    ask({QStringLiteral("activate")}, &ok);
    return ok;
}

QJsonValue ScreenReader::focused()
{
    return ask({QStringLiteral("focused")});
}

QJsonArray ScreenReader::tree()
{
    return ask({QStringLiteral("tree")}).toArray();
}

QJsonArray ScreenReader::childrenOf(const QString& name)
{
    return ask({QStringLiteral("children"), name}).toArray();
}

// The parameter `ask` hides the method of that name. The last answer is returned even when the
// time is up, so the caller has to test it again.
QJsonValue ScreenReader::waitFor(const std::function<QJsonValue()>& ask,
                                 const std::function<bool(const QJsonValue&)>& holds, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonValue answer;
    do {
        answer = ask();
        if (holds(answer)) {
            break;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return answer;
}

bool ScreenReader::startListening(double seconds)
{
    listener_ = std::make_unique<QProcess>();
    listener_->setProcessEnvironment(session_.environment());
    // The line that announces readiness stays in the output buffer; events() skips lines that hold
    // no JSON object.
    listener_->start(Python, {Reader, QStringLiteral("listen"), QString::number(seconds)});
    // It says so once its listeners are registered.
    return listener_->waitForReadyRead(20000);
}

QList<QJsonObject> ScreenReader::events()
{
    QList<QJsonObject> events;
    if (listener_ == nullptr) {
        return events;
    }
    // Blocks until the listener has ended, for at most 60 s. Reading empties the buffer, so a
    // second call does not return the same events again.
    listener_->waitForFinished(60000);
    for (const QByteArray& line : listener_->readAllStandardOutput().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (!event.isEmpty()) {
            events << event;
        }
    }
    return events;
}

// A null answer turns into an empty object here, so the name is simply empty; RoleOf and Has cope
// with it the same way.
QString NameOf(const QJsonValue& object)
{
    return object.toObject().value(QStringLiteral("name")).toString();
}

QString RoleOf(const QJsonValue& object)
{
    return object.toObject().value(QStringLiteral("role")).toString();
}

bool Has(const QJsonValue& object, const QString& state)
{
    return object.toObject().value(QStringLiteral("states")).toArray().contains(state);
}

} // namespace e2e
