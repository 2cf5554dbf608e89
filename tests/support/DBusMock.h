#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// A python3-dbusmock template (notification_daemon, logind, upower, …) serving on a bus of the
// test's own, as the real service would: the test reads back the calls it received, has it send
// signals and changes what it answers. Stopped with the object.
class DBusMock {
public:
    // The template, the bus it serves on (as the system bus for the templates of system
    // services), and its parameters (the template's JSON "parameters").
    DBusMock(QString templateName, QString busAddress, QVariantMap parameters = {});
    ~DBusMock();
    DBusMock(const DBusMock&) = delete;
    DBusMock& operator=(const DBusMock&) = delete;

    // Starts it and waits until it owns its name; false (and why) when it does not.
    bool start(QString* why);
    void stop();

    // The template's name and main object.
    QString service() const { return service_; }
    QString path() const { return path_; }

    // The arguments of each call of the method it received, in order.
    QList<QVariantList> calls(const QString& method);
    void clearCalls();
    // Sends a signal from the main object.
    bool emitSignal(const QString& interface, const QString& name, const QString& signature,
                    const QVariantList& arguments);
    // Makes the main object answer a method with the Python code given (dbusmock's AddMethod).
    bool addMethod(const QString& interface, const QString& name, const QString& inSignature,
                   const QString& outSignature, const QString& code);
    // Sets a property of one of its objects (the mock sends PropertiesChanged).
    bool setProperty(const QString& path, const QString& interface, const QString& name,
                     const QVariant& value);

    // An a{sv} argument of a call as a map whose values keep their D-Bus types (a byte stays a
    // byte); empty when it is none.
    static QVariantMap dictionary(const QVariant& argument);

    // A call on the mock's interface (org.freedesktop.DBus.Mock) or another, on an object of it.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});

private:
    QString templateName_;
    QString busAddress_;
    QVariantMap parameters_;
    QString service_;
    QString path_;
    QString connectionName_;
    QProcess process_;
};
