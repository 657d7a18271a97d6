#!/usr/bin/env python3
"""The viewer end to end on a real X display (Xvfb), driven as a person would.

Starts the real `vistel` binary, answers its open dialog by typing the demo
set's path with xdotool, waits for the windows, takes screenshots and checks
real pixels: the polar plot holds red curve pixels and black rings, the
hot-spot window shows point 1's image, the range profile window shows bands.
Then it clicks "Start show" and "Pause/Stop", checks that the radial line
to the current point moved and that the stopped views agree on the point,
saves the polar plot through the save dialog (byte for byte what
`vistel-cli render polar` writes), starts the show again and closes the
main window, which must end the program at once.

Then it starts `vistel FILE`, which must open the set without the dialog;
closes the hot-spot window and opens it again from the menu on the main
window's free area; runs a show with 20 s between images, which must stop
within a few seconds of "Pause/Stop"; and closes the main window during
that wait, which must end the program with 0 within a few seconds.

Usage: viewer_e2e.py VISTEL VISTEL_CLI_PATH WORKDIR
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

MAIN_TITLE = "Polar plot of  RCS in sqm"
HOTSPOT_TITLE = "HOT SPOTS"
PROFILE_TITLE = "High Resolution Range Profile"

RED = (255, 0, 0)
BLACK = (0, 0, 0)
BLUE = (0, 0, 255)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True)


def xdotool(*args):
    return run("xdotool", *args).stdout.strip()


def find_window(title, timeout=20.0):
    """The id of the visible window whose name holds TITLE."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = run("xdotool", "search", "--onlyvisible", "--name", title, check=False)
        ids = found.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.2)
    raise SystemExit(f"no window '{title}' within {timeout} s")


def geometry(wid):
    """Left, top, width and height of a window on the screen."""
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", wid).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value)
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


class Screen:
    """A screenshot as rows of RGB triples."""

    def __init__(self, path):
        run("import", "-window", "root", "-depth", "8", "ppm:" + path)
        with open(path, "rb") as f:
            data = f.read()
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        assert fields[0] == b"P6", fields[0]
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def region(self, left, top, width, height):
        return [[self.pixel(x, y) for x in range(left, left + width)]
                for y in range(top, top + height)]


def count(region, colour):
    return sum(row.count(colour) for row in region)


def blue_pixels(region):
    return {(x, y) for y, row in enumerate(region) for x, c in enumerate(row) if c == BLUE}


def click(wid, x, y, button=1):
    # Without --sync the click can reach the X server before the pointer
    # has moved and land where the last click went: "Pause/Stop" would
    # become a second "Start show".
    xdotool("mousemove", "--sync", "--window", wid, str(x), str(y))
    xdotool("click", str(button))


def visible_window(title):
    """The id of the visible window whose name holds TITLE, or None."""
    found = run("xdotool", "search", "--onlyvisible", "--name", title, check=False)
    ids = found.stdout.split()
    return ids[-1] if ids else None


def type_into_dialog(title, text):
    """Types TEXT into the focused file name field of a dialog and confirms."""
    wid = find_window(title)
    # Without a window manager only the input focus can be set.
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.5)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "20", text)
    time.sleep(0.3)
    xdotool("key", "Return")


def close_window(wid):
    """Asks the window to close as a window manager's close button does:
    the WM_DELETE_WINDOW client message."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(wid)
    event.client.message_type = protocols
    event.client.format = 32
    event.client.data[0] = delete
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XSendEvent(display, int(wid), 0, 0, ctypes.byref(event))
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XFlush(display)
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay(display)


def read_picture(cli, work, kind, files, *options):
    """What vistel-cli render KIND writes, as rows of RGB triples."""
    ppm = os.path.join(work, kind + ".ppm")
    bmp = os.path.join(work, kind + ".bmp")
    run(cli, "render", kind, "--force", "-o", bmp, *options, files)
    run("convert", bmp, "-depth", "8", "ppm:" + ppm)
    with open(ppm, "rb") as f:
        header = f.read().split(maxsplit=4)
    width, height = int(header[1]), int(header[2])
    data = header[4]
    rows = [[tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]
    return rows, (width, height)


def find_picture(shot, left, top, rows, width, skip=4):
    """Where row 0 of the picture ROWS lies on the screen, found by its rows
    from SKIP on (a scrolled picture may hide its first rows), searched a
    few pixels around the top-left corner of a window's picture area."""
    wanted = [row[:width] for row in rows[skip:]]
    for dy in range(0, 40):
        for dx in range(0, 6):
            if shot.region(left + dx, top + dy, width, len(wanted)) == wanted:
                return left + dx, top + dy - skip
    return None


class Viewer:
    """What the checks of a running viewer need: its windows and the
    pictures vistel-cli says they must show."""

    def __init__(self, work, expected_hotspot, hotspot_size):
        self.work = work
        self.expected_hotspot = expected_hotspot
        self.hotspot_size = hotspot_size
        self.main_window = find_window(MAIN_TITLE)
        self.mx, self.my, _, _ = geometry(self.main_window)

    def shot(self):
        return Screen(os.path.join(self.work, "screen.ppm"))

    def plot_region(self):
        xdotool("windowraise", self.main_window)
        time.sleep(0.2)
        return self.shot().region(self.mx + 160, self.my, 448, 448)

    def hotspot_shown(self):
        """Whether the hot-spot window shows point 1's image."""
        hotspot = visible_window(HOTSPOT_TITLE)
        if hotspot is None:
            return False
        xdotool("windowraise", hotspot)
        time.sleep(0.2)
        hx, hy, _, _ = geometry(hotspot)
        width, height = self.hotspot_size
        return self.shot().region(hx, hy, width, height) == self.expected_hotspot

    def click(self, x, y, button=1):
        xdotool("windowraise", self.main_window)
        click(self.main_window, x, y, button)


def wait_for(what, test, timeout=30.0):
    """Polls TEST until it gives a true value (returned) or the time is up."""
    deadline = time.time() + timeout
    while True:
        value = test()
        if value or time.time() > deadline:
            check(value, what)
            return value
        time.sleep(0.3)


def check(condition, what):
    if not condition:
        raise SystemExit("FAILED: " + what)
    print("ok:", what)


TOOLTIP_BASE = (255, 255, 220)
CHART_TITLE = "RCS versus angle"


def check_hover_and_menu(main_window, work):
    """The value under the mouse over the polar plot, and "RCS versus angle"
    from the main window's context menu on its free area."""
    mx, my, _, _ = geometry(main_window)
    xdotool("windowraise", main_window)
    time.sleep(0.3)
    plot = Screen(os.path.join(work, "screen.ppm")).region(mx + 160, my, 448, 448)
    red = [(x, y) for y, row in enumerate(plot) for x, c in enumerate(row) if c == RED]
    check(len(red) > 0, "a curve point to hover over")
    x, y = red[len(red) // 2]

    def tip_shown():
        # Qt shows the tip on a move of the mouse; two moves make one.
        xdotool("mousemove", "--sync", str(mx + 160 + x + 1), str(my + y))
        xdotool("mousemove", "--sync", str(mx + 160 + x), str(my + y))
        time.sleep(0.6)
        shot = Screen(os.path.join(work, "screen.ppm"))
        near = shot.region(max(mx + 160 + x - 50, 0), my + y, 400, 160)
        return count(near, TOOLTIP_BASE) > 300

    wait_for("hovering over the polar plot shows the value under the mouse", tip_shown, 15)

    xdotool("mousemove", "--sync", str(mx + 570), str(my + 530))
    xdotool("click", "3")
    time.sleep(0.6)
    # "RCS versus angle" is the last but one entry, whichever of the four
    # windows above it are enabled.
    xdotool("key", "Up")
    xdotool("key", "Up")
    xdotool("key", "Return")
    find_window(CHART_TITLE, timeout=15)
    check(True, "the context menu opens \"RCS versus angle\"")


def main():
    vistel, cli, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    demo = os.path.join(work, "demo")
    run(cli, "synth", demo, "--kind", "rotation", "--points", "72", "--wavelengths", "2")
    packed = os.path.join(work, "demo.pmi")
    micro = sorted(os.path.join(demo, f) for f in os.listdir(demo))
    run(cli, "pack", "--force", "-o", packed, *micro)

    expected, hotspot_size = read_picture(cli, work, "hotspot", packed, "--point", "1")

    # The viewer gets settings of its own, so that its file dialogs do not
    # start from the directories and history of earlier runs.
    settings = os.path.join(work, "config")
    os.makedirs(settings, exist_ok=True)
    env = dict(os.environ, XDG_CONFIG_HOME=settings)
    first_run(vistel, cli, work, packed, expected, hotspot_size, env)
    second_run(vistel, work, packed, expected, hotspot_size, env)


def first_run(vistel, cli, work, packed, expected, hotspot_size, env):
    """The set chosen in the open dialog, the views, a show, a save."""
    viewer = subprocess.Popen([vistel], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    try:
        type_into_dialog("Open vistel files", packed)
        shown = Viewer(work, expected, hotspot_size)
        main_window = shown.main_window
        find_window(HOTSPOT_TITLE)
        profile = find_window(PROFILE_TITLE)
        plot_region = shown.plot_region
        hotspot_shown = shown.hotspot_shown

        plot = wait_for("the polar plot holds red curve pixels and black rings",
                        lambda: (lambda r: r if count(r, RED) > 20 and count(r, BLACK) > 500
                                 else None)(plot_region()))
        before = blue_pixels(plot)
        check(len(before) > 0, "the radial line to point 1 is drawn")

        wait_for("the hot-spot window shows point 1's image", hotspot_shown)

        scale, (width, height) = read_picture(cli, work, "profile", packed)

        def profile_bands():
            xdotool("windowraise", profile)
            time.sleep(0.2)
            px, py, _, _ = geometry(profile)
            shot = Screen(os.path.join(work, "screen.ppm"))
            place = find_picture(shot, px, py, scale[:40], 480)
            if place is None:
                return None
            bands = shot.region(place[0], place[1] + 40, 480, height - 40)
            lit = {y for y, row in enumerate(bands) for c in row
                   if c != BLACK and c != (255, 255, 255) and c[2] != 255}
            tint = {y for y, row in enumerate(bands) if sum(1 for c in row if c[2] == 255) > 100}
            return len(lit) >= 10 and len(tint) > 0

        wait_for("the range profile window shows its scale and bands, point 1's tinted",
                 profile_bands)

        xdotool("windowraise", main_window)
        click(main_window, 24 + 48, 312 + 12)  # "Start show"
        wait_for("the show moves the current display number",
                 lambda: (lambda b: b and b != before)(blue_pixels(plot_region())))
        click(main_window, 24 + 48, 336 + 12)  # "Pause/Stop"

        def stopped():
            # The whole plot, not only its blue pixels: the radial line of
            # the point the show stops at can lie wholly under the curve (a
            # value near the centre), and then shows no blue pixel at all.
            first = plot_region()
            time.sleep(1.0)
            return (blue_pixels(first),) if first == plot_region() else None

        (after,) = wait_for("\"Pause/Stop\" stops the show", stopped)
        # The show runs round and round, so it may stop at point 1 again;
        # then the hot-spot window must show point 1's image too, and
        # otherwise must not. A raised window may take a moment to repaint,
        # so only the image awaited is polled for.
        if after == before:
            wait_for("the show stopped at point 1 again and the hot-spot window shows its image",
                     hotspot_shown)
        else:
            check(not hotspot_shown(), "the hot-spot window left point 1's image with the show")

        saved = os.path.join(work, "viewer_plot.bmp")
        xdotool("windowraise", main_window)
        click(main_window, 104 + 72, 464 + 12)  # "Save polar plot, size:"
        type_into_dialog("Save", saved)
        deadline = time.time() + 10
        while not os.path.exists(saved) and time.time() < deadline:
            time.sleep(0.2)
        time.sleep(0.5)
        tool = os.path.join(work, "tool_plot.bmp")
        run(cli, "render", "polar", "--force", "-o", tool, packed)
        with open(saved, "rb") as a, open(tool, "rb") as b:
            check(a.read() == b.read(), "the saved plot is vistel-cli render polar's to the byte")

        check_hover_and_menu(main_window, work)
        click(main_window, 24 + 48, 312 + 12)  # "Start show" again
        time.sleep(0.8)
        close_window(main_window)
        code = viewer.wait(timeout=10)
        if code != 0:
            print(viewer.stdout.read().decode(errors="replace"))
        check(code == 0, "closing the main window during a show ends the program with 0")
    finally:
        if viewer.poll() is None:
            viewer.kill()
            print(viewer.communicate()[0].decode(errors="replace"))


def second_run(vistel, work, packed, expected, hotspot_size, env):
    """The set named on the command line, the menu of the windows, a show
    with a long interval stopped, and a close during its wait."""
    viewer = subprocess.Popen([vistel, packed], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              env=env)
    try:
        shown = Viewer(work, expected, hotspot_size)
        check(visible_window("Open vistel files") is None,
              "vistel FILE opens the set without the open dialog")
        wait_for("the hot-spot window shows point 1's image", shown.hotspot_shown)

        close_window(find_window(HOTSPOT_TITLE))
        wait_for("closing the hot-spot window hides it",
                 lambda: visible_window(HOTSPOT_TITLE) is None)
        shown.click(5, 300, button=3)  # below "Polar plot data", beside the buttons
        time.sleep(0.5)
        xdotool("key", "Down", "Down", "Return")  # the second entry, "HOT SPOTS"
        wait_for("the menu on the main window's free area reopens the hot-spot window",
                 shown.hotspot_shown)

        # 20 s between images, typed into "Interval time between images".
        shown.click(440 + 28, 568 + 10)
        xdotool("windowfocus", "--sync", shown.main_window)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "20", "20000")
        # A step first: the show's first frame then shows the point after
        # it in the plot only once its wait is over.
        start = shown.plot_region()
        shown.click(24 + 48, 360 + 12)  # "Step one forward"
        stepped = wait_for("the step moves the radial line",
                           lambda: (lambda r: r if r != start else None)(shown.plot_region()))
        shown.click(24 + 48, 312 + 12)  # "Start show"
        time.sleep(1.5)
        check(shown.plot_region() == stepped, "the show waits its interval before the plot")
        asked = time.time()
        shown.click(24 + 48, 336 + 12)  # "Pause/Stop"
        wait_for("\"Pause/Stop\" ends the wait of 20 s within a few seconds",
                 lambda: shown.plot_region() != stepped, timeout=6.0)
        print("   the show stopped %.1f s after the click" % (time.time() - asked))

        shown.click(24 + 48, 312 + 12)  # "Start show": another wait of 20 s
        time.sleep(1.0)
        asked = time.time()
        close_window(shown.main_window)
        code = viewer.wait(timeout=8)
        check(code == 0 and time.time() - asked < 8,
              "closing the main window during the wait ends the program with 0 at once")
    finally:
        if viewer.poll() is None:
            viewer.kill()
            print(viewer.communicate()[0].decode(errors="replace"))


if __name__ == "__main__":
    main()
