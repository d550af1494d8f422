"""Cameras that send no date, cameras that send streams, and camera names, with real servers: nginx without dates,
Apache with a digest login, a stream over HTTP, and GStreamer's RTSP server."""

import os
import subprocess
import time
import unittest
from pathlib import Path

import house
from apache_server import ApacheServer
from camera_server import CameraServer
from house import House, camera_lists
from nginx_server import NginxServer
from waiting import until

BODY = bytes(range(256)) * 20
OPTIONS = {"Control": {"StRep": "C:\\in\\", "Tempo": "1", "TIO": "30"}}
RTSP_CAMERA = Path(__file__).with_name("rtsp_camera.py")


def stream(connection):
    """Pictures one after another, as long as there is a listener."""
    connection.head("200 OK", "Content-Type: multipart/x-mixed-replace; boundary=--cut")
    while not connection.pause(0.05):
        part = BODY + str(next(connection.server.serial)).encode()
        connection.send(b"--cut\r\nContent-Type: image/jpeg\r\n\r\n" + part + b"\r\n")


def command_lines():
    """Of every visible process, as shown in a list of processes."""
    lines = []
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                lines.append((entry / "cmdline").read_bytes())
            except OSError:
                continue
    return lines


class UndatedTest(unittest.TestCase):
    def setUp(self):
        self.house = House(self)
        self.server = NginxServer(self, "user", "secret")
        self.folder = self.server.www / "undated"
        self.folder.mkdir()
        self.picture = self.folder / "0.png"
        self.picture.write_bytes(BODY)
        self.url = f"http://127.0.0.1:{self.server.port}/undated/0.png"

    def capture(self, keep):
        own = {"Camera00": {"Keep": keep, "Name": "Garage"}} if keep else {}
        if not self.house.settings_path.exists():
            self.house.write_settings(OPTIONS, camera_lists([self.url]), own)
        return self.house.capture("--passes", "1")

    def test_keeps_one_picture_of_a_camera_for_which_nothing_is_chosen(self):
        self.capture(None)
        self.picture.write_bytes(BODY + b"other")
        self.capture(None)
        self.assertEqual(["18991230_000000"], [p.name[:15] for p in self.house.images(self.url)])
        self.assertNotIn("Camera00", self.house.settings())

    def test_keeps_what_differs_also_after_a_restart(self):
        for content, count in ((BODY, 1), (BODY, 1), (BODY + b"other", 2), (BODY + b"other", 2)):
            self.picture.write_bytes(content)
            began = int(time.time())
            ended = self.capture("differing")
            until(lambda began=began: int(time.time()) > began, 5, "a second in which another name is given")
            self.assertEqual(count, len(self.house.images(self.url)), ended.report())
        contents = {image.read_bytes() for image in self.house.images(self.url)}
        self.assertEqual({BODY, BODY + b"other"}, contents)

    def test_shows_the_name_in_what_it_prints(self):
        ended = self.capture("differing")
        self.assertTrue(any(line.startswith("stored 0:0 Garage ") for line in ended.out), ended.report())

    def test_tells_of_a_camera_without_dates_at_the_third_picture(self):
        self.house.write_settings(OPTIONS, camera_lists([self.url]),
                                  {"Groupe0": {"AutoDelai0": "1", "BestTime0": "00:00:01"}})
        program = self.house.start("--capture")
        until(lambda: any("without a date" in line for line in program.err), 40, program.report)


class LoginTest(unittest.TestCase):
    def test_logs_in_by_digest_with_a_login_that_stands_apart(self):
        home = House(self)
        server = ApacheServer(self, "user", "secret")
        (server.www / "digest").mkdir()
        (server.www / "digest" / "0.png").write_bytes(BODY)
        url = f"http://127.0.0.1:{server.port}/digest/0.png"
        home.write_settings(OPTIONS, camera_lists([url]), {"Camera00": {"User": "user", "Password": "secret"}})
        ended = home.capture("--passes", "1")
        self.assertEqual(1, len(home.images(url)), ended.report())
        first, *_, last = server.requests()
        self.assertEqual(("401", "-"), (first.status, first.authorization))
        self.assertEqual("200", last.status)
        self.assertTrue(last.authorization.startswith("Digest "))
        self.assertNotIn("secret", "\n".join(ended.out + ended.err) + home.log())


class StreamTest(unittest.TestCase):
    def test_takes_one_picture_of_an_endless_answer(self):
        home = House(self)
        url = CameraServer(self, {"/video.cgi": stream}).url("/video.cgi")
        home.write_settings(OPTIONS, camera_lists([url]), {"Camera00": {"Keep": "differing"}})
        ended = home.capture("--passes", "1")
        self.assertEqual(1, len(home.images(url)), ended.report())
        self.assertTrue(home.images(url)[0].read_bytes().startswith(BODY))


class RtspTest(unittest.TestCase):
    def start_camera(self, *login):
        # Its library is available to Debian's own interpreter only.
        camera = subprocess.Popen(
            ["/usr/bin/python3", "-B", RTSP_CAMERA, *login], stdout=subprocess.PIPE, encoding="utf-8",
            env=os.environ | {"GST_REGISTRY_FORK": "no"},
        )
        self.addCleanup(camera.wait, 20)
        self.addCleanup(camera.kill)
        self.addCleanup(camera.stdout.close)
        port = camera.stdout.readline().strip()
        self.assertTrue(port, "the RTSP server does not start")
        return port

    def test_stores_a_frame_and_shows_no_password_in_the_list_of_processes(self):
        home = House(self)
        url = f"rtsp://user:topsecret@127.0.0.1:{self.start_camera('user', 'topsecret')}/live"
        home.write_settings(OPTIONS, camera_lists([url]), {"Camera00": {"Keep": "differing"}})
        program = home.start("--capture", "--passes", "1")
        seen = []
        until(lambda: seen.extend(command_lines()) or not program.runs, 90)
        self.assertEqual(0, program.wait(10), program.report())
        image, = home.images(url)
        self.assertTrue(image.read_bytes().startswith(b"\xff\xd8\xff"), program.report())
        self.assertTrue(image.name.endswith(".jpg"))
        self.assertTrue(any(b"ffmpeg" in line for line in seen))
        ours = [line for line in seen if b"rtsp_camera.py" not in line]
        self.assertFalse(any(b"topsecret" in line for line in ours))
        self.assertNotIn("topsecret", "\n".join(program.out + program.err) + home.log())


class GrabberTest(unittest.TestCase):
    """A program in the place of ffmpeg, which hangs."""

    def setUp(self):
        self.house = House(self)
        self.pid_file = self.house.root / "pid"
        folder = self.house.root / "bin"
        folder.mkdir()
        script = folder / "ffmpeg"
        script.write_text(f'#!/bin/sh\necho $$ >"{self.pid_file}.new"\nmv "{self.pid_file}.new" "{self.pid_file}"\n'
                          "exec sleep 100\n")
        script.chmod(0o755)
        self.house.write_settings(OPTIONS, camera_lists(["rtsp://127.0.0.1/live"]))
        path = f"{folder}:{os.environ.get('PATH', '/usr/bin:/bin')}"
        self.program = self.house.start("--capture", env={"PATH": path})
        until(self.pid_file.exists, 20, self.program.report)
        self.grabber = Path("/proc", self.pid_file.read_text().strip())

    def is_gone(self):
        """Ended, whether or not the system has taken note."""
        try:
            return (self.grabber / "stat").read_text().rsplit(")", 1)[1].split()[0] == "Z"
        except OSError:
            return True

    def test_ends_with_the_program(self):
        self.program.terminate()
        self.program.interrupt()  # gives the last pass up
        self.assertEqual(0, self.program.wait(20), self.program.report())
        self.assertFalse(self.grabber.exists())

    def test_ends_with_the_program_that_is_killed(self):
        self.assertFalse(self.is_gone())
        self.program.kill()
        until(self.is_gone, 10, "the end of what was started")


if __name__ == "__main__":
    house.main()
