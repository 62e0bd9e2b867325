#pragma once

#include "x_session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace e2e {

// A screen reader's view of the lesson over the accessibility bus of the
// session's D-Bus: atspi_reader.py run with the system's Python, where
// pyatspi lives. Objects come as {"role", "name", "description", "states",
// "value"} (see the script).
class ScreenReader {
public:
    explicit ScreenReader(XSession& session) : session_(session) {}
    ~ScreenReader();

    // Starts the accessibility bus, which Qt only joins once it is there.
    bool activate();

    QJsonValue focused();
    QJsonArray tree();
    QJsonArray childrenOf(const QString& name);

    // Asks until `holds` is true of the answer, or the time is up; returns
    // the last answer.
    QJsonValue waitFor(const std::function<QJsonValue()>& ask, const std::function<bool(const QJsonValue&)>& holds,
                       int timeoutMs = 10000);

    // Listens to the bus in the background for `seconds`; events() gives
    // what came, once the listening has ended.
    bool startListening(double seconds);
    QList<QJsonObject> events();

private:
    QJsonValue ask(const QStringList& arguments, bool* ok = nullptr);

    XSession& session_;
    std::unique_ptr<QProcess> listener_;
};

// An object's name and role, and whether it has a state.
QString NameOf(const QJsonValue& object);
QString RoleOf(const QJsonValue& object);
bool Has(const QJsonValue& object, const QString& state);

} // namespace e2e
