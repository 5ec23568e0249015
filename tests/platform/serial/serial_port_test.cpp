// The serial port on a pseudo-terminal: the line it is asked for, raw bytes
// both ways, NULs dropped, and errors once the far end hangs up; and where
// the ports' devices come from.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "platform/serial/serial_port.h"
#include "platform/testing/fake_settings.h"

namespace platform {
namespace {

class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        termios raw{};
        // Raw mode turns off echo and CR/LF translation on the terminal itself, so changed bytes
        // would have to come from the port under test.
        cfmakeraw(&raw);
        // If no terminal can be opened, the path stays empty and both descriptors stay at -1;
        // tests that need a working terminal check the path first.
        if (openpty(&master, &slave, name, &raw, nullptr) == 0) path = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminal() {
        hangUp();
        if (slave >= 0) ::close(slave);
    }
    void hangUp() {
        if (master >= 0) ::close(master);
        // Marks the master as closed, so the destructor does not close the same number a second
        // time after a test has hung up.
        master = -1;
    }
    // What the program wrote, waiting for it up to a second.
    QByteArray read(qsizetype count) {
        QByteArray bytes;
        QDeadlineTimer deadline(1000);
        while (bytes.size() < count && !deadline.hasExpired()) {
            // Waits at most 50 ms at a time so that the deadline is looked at again. After a
            // second the bytes read so far are returned, which may be fewer than asked for.
            pollfd in{master, POLLIN, 0};
            if (::poll(&in, 1, 50) <= 0) continue;
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) bytes.append(buffer, n);
        }
        return bytes;
    }
    void write(const QByteArray& bytes) {
        // A short write fails the test here, rather than later as bytes missing on the other side.
        ASSERT_EQ(::write(master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    int master = -1, slave = -1;
    QString path;
};

class SerialPortTest : public ::testing::Test {
protected:
    void setDevice(std::map<QString, QString>& file, int port, const QString& device) {
        file[QStringLiteral("SerialPorts/Com%1").arg(port)] = device;
    }
    // Everything the port has received within a second.
    QByteArray receive(SerialPort& port, qsizetype count) {
        QByteArray bytes;
        QDeadlineTimer deadline(1000);
        // Stops at the wanted count, at the first read error or after a second. The last read may
        // bring more than the count, so the caller compares the whole content.
        while (bytes.size() < count && !deadline.hasExpired()) {
            const auto got = port.readAll();
            if (!got) break;
            bytes += *got;
        }
        return bytes;
    }
    QTemporaryDir folder;
    testing::FakeSettings settings;
};

TEST_F(SerialPortTest, LineSettingsTexts) {
    const auto line = ParseLineSettings(QStringLiteral("9600,E,7,2"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->baud, 9600);
    EXPECT_EQ(line->parity, 'E');
    EXPECT_EQ(line->dataBits, 7);
    EXPECT_EQ(line->stopBits, 2);
    // Besides malformed texts, well-formed ones with unsupported values are refused: parity X, 6
    // data bits, 3 stop bits and a negative speed.
    for (const char* bad :
         {"", "9600,E,8", "9600,X,8,1", "9600,N,6,1", "9600,N,8,3", "fast,N,8,1", "-1,N,8,1"})
        EXPECT_FALSE(ParseLineSettings(QString::fromLatin1(bad))) << bad;
}

TEST_F(SerialPortTest, DevicesComeFromTheSettingsUserOverInstallation) {
    // Without an entry the device number is one less than the port number: Com1 is ttyS0 and Com4
    // is ttyS3.
    EXPECT_EQ(SerialDevicePath(settings, 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SerialDevicePath(settings, 4), QStringLiteral("/dev/ttyS3"));
    setDevice(settings.installation, 2, QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(SerialDevicePath(settings, 2), QStringLiteral("/dev/ttyUSB1"));
    // The installation's entry is still there, so this shows that the user's entry wins and not
    // merely that it is read.
    setDevice(settings.user, 2, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(SerialDevicePath(settings, 2), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(SerialPortTest, RawBytesBothWaysOnAPseudoTerminal) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.path.isEmpty());
    setDevice(settings.user, 1, pty.path);
    auto port = MakeSystemSerialPort(settings);
    port->setLine({1, QStringLiteral("9600,N,8,1"), 1, true});
    ASSERT_TRUE(port->open()) << port->errorText().toStdString();
    EXPECT_TRUE(port->isOpen());

    ASSERT_TRUE(port->write("RD0001\r\n"));
    EXPECT_EQ(pty.read(8), QByteArray("RD0001\r\n"));  // no CR/LF translation

    // The length is given because the text holds a NUL, at which a plain C string would end. Seven
    // bytes go out and six must arrive.
    pty.write(QByteArray("'ab\0c\r\n", 7));
    EXPECT_EQ(receive(*port, 6), QByteArray("'abc\r\n"));
    pty.write("late");
    receive(*port, 0);
    ASSERT_TRUE(port->discardInput());
    EXPECT_EQ(port->bytesWaiting(), 0);

    // The far end hangs up: the next operations report it.
    pty.hangUp();
    QDeadlineTimer deadline(1000);
    // The hang-up need not be noticed at once, so this asks again until bytesWaiting reports an
    // error, for at most a second.
    while (port->bytesWaiting() && !deadline.hasExpired()) {
    }
    EXPECT_FALSE(port->bytesWaiting());
    EXPECT_FALSE(port->readAll());
    EXPECT_FALSE(port->write("ST\r\n"));
    EXPECT_EQ(port->errorText(), pty.path + QStringLiteral(" との接続が切れました。"));
}

TEST_F(SerialPortTest, ClosedMissingAndRefusedPortsReportErrors) {
    auto port = MakeSystemSerialPort(settings);
    EXPECT_FALSE(port->write("x"));
    EXPECT_FALSE(port->bytesWaiting());
    EXPECT_FALSE(port->readAll());
    EXPECT_FALSE(port->discardInput());

    // No line has been set on this port yet, and the message names the device of port 1.
    EXPECT_EQ(port->errorText(), QStringLiteral("/dev/ttyS0 が開いていません。"));

    // Every text is Japanese and names the device.
    const QString missing = folder.path() + QStringLiteral("/no-such-device");
    setDevice(settings.user, 3, missing);
    port->setLine({3, QStringLiteral("9600,N,8,1"), 0, true});
    EXPECT_FALSE(port->open());
    EXPECT_EQ(port->errorText(), missing + QStringLiteral(" が見つかりません。"));

    QFile locked(folder.path() + QStringLiteral("/locked"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    // A port must be read and written, so a file that its owner may only read is refused to an
    // ordinary user.
    locked.setPermissions(QFileDevice::ReadOwner);
    setDevice(settings.user, 4, locked.fileName());
    port->setLine({4, QStringLiteral("9600,N,8,1"), 0, true});
    EXPECT_FALSE(port->open());
    if (::geteuid() != 0) {  // the superuser opens any file
        EXPECT_EQ(port->errorText(),
                  locked.fileName() +
                      QStringLiteral(" を使えません（使う権限がないか、ほかのプログラムが使用中です）。"));
    }

    // This device exists and can be opened, so only the parity Q can make the open fail. The
    // message then quotes the setting, and the port must not be left open.
    PseudoTerminal pty;
    setDevice(settings.user, 1, pty.path);
    port->setLine({1, QStringLiteral("9600,Q,8,1"), 0, true});
    EXPECT_FALSE(port->open());
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(port->errorText(), pty.path + QStringLiteral(" に回線の設定 9600,Q,8,1 は使えません。"));

    // These two faults are not brought about on a device here, so their texts are asked for
    // directly.
    EXPECT_EQ(SerialFaultText(SerialFault::Timeout, QStringLiteral("/dev/ttyS1")),
              QStringLiteral("/dev/ttyS1 が時間内に応答しません。"));
    EXPECT_EQ(SerialFaultText(SerialFault::Other, QStringLiteral("/dev/ttyS1")),
              QStringLiteral("/dev/ttyS1 との通信で異常が起きました。"));
}

TEST_F(SerialPortTest, TheSettingsFileThatChoseADeviceIsNamed) {
    const QString user = settings.userFile();
    const QString system = settings.installationFile;
    // With no entry in either file there is no file to name, yet the origin text still tells the
    // user where to choose a device: in the user's own file.
    EXPECT_EQ(SerialDeviceSettingsFile(settings, 2), QString());
    EXPECT_EQ(SerialDeviceOrigin(settings, 2),
              QStringLiteral("Com2 の装置は既定の /dev/ttyS1 です（設定ファイル ") + user +
                  QStringLiteral(" の SerialPorts/Com2 で選べます）。"));
    // The entries are added in the same order as for the device path, and the file named must
    // follow the same precedence, or a message would send the user to a file whose entry is not in
    // force.
    setDevice(settings.installation, 2, QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(SerialDeviceSettingsFile(settings, 2), system);
    setDevice(settings.user, 2, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(SerialDeviceSettingsFile(settings, 2), user);
    EXPECT_EQ(SerialDeviceOrigin(settings, 2), QStringLiteral("Com2 の装置 /dev/ttyUSB0 は設定ファイル ") +
                                                   user +
                                                   QStringLiteral(" の SerialPorts/Com2 で選ばれています。"));
}

}  // namespace
}  // namespace platform
