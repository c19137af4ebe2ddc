#!/usr/bin/python3
"""What a screen reader hears from the editor, asked over the accessibility bus (AT-SPI).

The test's private session bus (DBUS_SESSION_BUS_ADDRESS) starts the accessibility bus
on demand (org.a11y.Bus); the editor, started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1,
serves its accessible objects there. Nothing here depends on the desktop's own buses.

  accessible.py bus
      Starts the accessibility bus if it is not running and prints its address.
  accessible.py expect PID PREFIX FIELD is|starts TEXT SECONDS
      Waits until the program with process id PID has an accessible object whose name
      starts with PREFIX and whose FIELD (name or description) is TEXT, or starts with
      TEXT and goes on past it. Exits 0 then, printing that field; otherwise, after
      SECONDS, prints what it found and exits 1.
"""

import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
CALL_TIMEOUT = 5  # seconds for any one D-Bus call


def accessibility_bus_address():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")  # starts it when needed
    return str(launcher.GetAddress(dbus_interface="org.a11y.Bus", timeout=CALL_TIMEOUT))


def connections_of(bus, pid):
    """The unique names on the bus that belong to the process."""
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    names = []
    for name in daemon.ListNames(dbus_interface="org.freedesktop.DBus", timeout=CALL_TIMEOUT):
        if not name.startswith(":"):
            continue
        try:
            owner = daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus",
                                                      timeout=CALL_TIMEOUT)
        except dbus.DBusException:
            continue  # gone meanwhile
        if int(owner) == pid:
            names.append(str(name))
    return names


def field(bus, name, path, which):
    accessible = bus.get_object(name, path, introspect=False)
    return str(accessible.Get(ACCESSIBLE, which, dbus_interface=dbus.PROPERTIES_IFACE, timeout=CALL_TIMEOUT))


def find(bus, pid, prefix):
    """(name, description) of every accessible object whose name starts with the prefix,
    in the order of a depth-first walk from the program's root."""
    found = []
    for connection in connections_of(bus, pid):
        seen = set()
        stack = [(connection, ROOT)]
        while stack and len(seen) < 5000:
            name, path = stack.pop()
            if (name, path) in seen:
                continue
            seen.add((name, path))
            try:
                accessible_name = field(bus, name, path, "Name")
                if accessible_name.startswith(prefix):
                    found.append((accessible_name, field(bus, name, path, "Description")))
                children = bus.get_object(name, path, introspect=False).GetChildren(
                    dbus_interface=ACCESSIBLE, timeout=CALL_TIMEOUT)
            except dbus.DBusException:
                continue  # an object that went away while the tree was walked
            stack.extend((str(child_name), str(child_path)) for child_name, child_path in reversed(children))
    return found


def matches(value, how, text):
    return value == text if how == "is" else value.startswith(text) and len(value) > len(text)


def expect(pid, prefix, which, how, text, seconds):
    deadline = time.monotonic() + seconds
    bus = dbus.bus.BusConnection(accessibility_bus_address())
    index = 0 if which == "name" else 1
    while True:
        found = find(bus, pid, prefix)
        for candidate in found:
            if matches(candidate[index], how, text):
                print(candidate[index])
                return 0
        if time.monotonic() >= deadline:
            break
        time.sleep(0.1)
    wanted = "is" if how == "is" else "starts with (and goes on past)"
    print(f"expected an accessible object named {prefix!r}... whose {which} {wanted} {text!r}", file=sys.stderr)
    if not found:
        print(f"the program {pid} offers no accessible object whose name starts with {prefix!r}", file=sys.stderr)
    for name, description in found:
        print(f"after {seconds:g}s: name {name!r}, description {description!r}", file=sys.stderr)
    return 1


def main(argv):
    if len(argv) == 2 and argv[1] == "bus":
        print(accessibility_bus_address())
        return 0
    if len(argv) == 8 and argv[1] == "expect" and argv[4] in ("name", "description") and argv[5] in ("is", "starts"):
        return expect(int(argv[2]), argv[3], argv[4], argv[5], argv[6], float(argv[7]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
