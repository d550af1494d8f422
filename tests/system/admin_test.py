"""Cameras and settings managed from the command line, without a display, with a running program and without
one."""

import json
import subprocess
import unittest

import house
from answers import fresh, slow
from camera_server import CameraServer
from house import VELMORA, House
from waiting import until


class AdminCase(unittest.TestCase):
    def setUp(self):
        self.server = CameraServer(self, {"/camera.jpg": fresh(20_000), "/other.jpg": fresh(20_000)})
        self.house = House(self)

    def velmora(self, *options, status=0, env=None, cwd=None):
        done = subprocess.run(
            [VELMORA, "--program-folder", self.house.root, *options],
            env=self.house.environment() | (env or {}),
            cwd=cwd,
            capture_output=True,
            encoding="utf-8",
            timeout=30,
            check=False,
        )
        self.assertEqual(status, done.returncode, done.stdout + done.stderr)
        return done.stdout

    def status(self, expected):
        return json.loads(self.velmora("--status", "--json", status=expected))

    def listed(self):
        return json.loads(self.velmora("--list", "--json"))


class SetUpTest(AdminCase):
    def test_sets_a_machine_without_a_display_up(self):
        url = self.server.url("/camera.jpg")
        self.velmora("--set", f"storage={self.house.storage}")
        self.assertEqual("0:0\n", self.velmora("--add", url, "--name", "Garage", "--keep", "differing"))
        self.velmora("--set", "group.0=on")
        expected = {"group": 0, "row": 0, "address": url, "name": "Garage", "on": True, "keep": "differing"}
        self.assertEqual(expected, self.listed()[0] | expected)
        self.house.capture("--passes", "1")
        self.assertEqual(1, self.house.image_count())
        told = self.status(2)
        self.assertEqual((False, None, str(self.house.storage), True),
                         tuple(told[key] for key in ("running", "pid", "storage", "storage_present")))
        self.assertEqual(1, told["cameras"][0]["stored"])
        self.velmora("--remove", "0:0")
        self.assertEqual([], self.listed())
        self.assertEqual(1, self.house.image_count())

    def test_keeps_passwords_out_of_what_it_lists(self):
        self.velmora("--add", "http://user:secret@127.0.0.1/x.jpg")
        for options in (["--list"], ["--list", "--json"], ["--status"], ["--status", "--json"]):
            status = 2 if "--status" in options else 0
            self.assertNotIn("secret", self.velmora(*options, status=status))

    def test_gives_each_of_many_at_once_a_row_of_its_own(self):
        adding = [
            subprocess.Popen(
                [VELMORA, "--program-folder", self.house.root, "--add", f"http://127.0.0.1/{i}.jpg"],
                env=self.house.environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, encoding="utf-8",
            )
            for i in range(12)
        ]
        rows = {process.communicate(timeout=30)[0].strip() for process in adding}
        self.assertEqual(12, len(rows))
        self.assertEqual(12, len(self.listed()))

    def test_takes_a_hundred_at_once_and_not_one_more(self):
        many = self.house.root / "many.txt"
        many.write_text("".join(f"http://127.0.0.1/{i}.jpg\n" for i in range(101)))
        self.velmora("--import-list", many, status=1)
        self.assertEqual([], self.listed())
        many.write_text("".join(f"http://127.0.0.1/{i}.jpg\n" for i in range(100)))
        self.velmora("--import-list", many)
        self.assertEqual(100, len(self.listed()))
        self.velmora("--export-list", self.house.root / "out.csv")
        self.velmora("--add", "http://127.0.0.1/more.jpg", status=1)

    def test_takes_a_list_in_utf_16_and_a_camera_that_stands_in_it_twice_once(self):
        many = self.house.root / "many.txt"
        many.write_bytes("# caméras\r\nhttp://127.0.0.1/é.jpg\r\nhttp://127.0.0.1/é.jpg\r\n".encode("utf-16"))
        self.assertEqual("0:0 http://127.0.0.1/é.jpg\n", self.velmora("--import-list", many))
        self.assertEqual(["http://127.0.0.1/é.jpg"], [camera["address"] for camera in self.listed()])

    def test_brings_a_table_back_whatever_stands_in_it(self):
        table = {"http://127.0.0.1/a,b.jpg": "#1 Garage", "cam1": "\"Gate\"; north", "http://cam/my snap": ""}
        for address, name in table.items():
            self.velmora("--add", address, "--name", name)
        self.velmora("--export-list", self.house.root / "out.csv")
        before = self.listed()
        for row in range(len(table)):
            self.velmora("--remove", f"0:{row}")
        self.velmora("--import-list", self.house.root / "out.csv")
        self.assertEqual(before, self.listed())
        self.assertEqual(table, {camera["address"]: camera["name"] for camera in before})

    def test_refuses_a_storage_folder_that_the_settings_cannot_hold(self):
        self.velmora("--set", "storage=/srv/日本", status=1)
        self.assertFalse(self.house.settings_path.exists())

    def test_says_that_its_output_cannot_be_written(self):
        self.velmora("--set", "tick=7")
        for options in (["--get", "tick"], ["--export-list", "-"], ["--status"], ["--add", "http://a/"], ["--help"]):
            with open("/dev/full", "wb") as full:
                done = subprocess.run(
                    [VELMORA, "--program-folder", self.house.root, *options], env=self.house.environment(),
                    stdout=full, stderr=subprocess.PIPE, encoding="utf-8", timeout=30, check=False,
                )
            self.assertEqual((1, True), (done.returncode, "standard output" in done.stderr), (options, done.stderr))

    def test_takes_a_storage_folder_from_the_current_one(self):
        other = self.house.root / "here"
        other.mkdir()
        self.velmora("--set", "storage=cams", cwd=other)
        self.assertEqual(f"{other}/cams\n", self.velmora("--get", "storage"))
        self.velmora("--add", "http://a/", "--add", "http://b/", status=2)
        self.assertEqual([], self.listed())

    def test_refuses_what_it_cannot_read(self):
        many = self.house.root / "many.txt"
        for content in (b"\x7fELF\x00\x01\x02", b"http://a/\n" * 1_000_000):
            many.write_bytes(content)
            self.velmora("--import-list", many, status=1)
        self.velmora("--keep", "dated", status=2)
        self.assertEqual([], self.listed())


class BesideTest(AdminCase):
    def setUp(self):
        super().setUp()
        self.url = self.server.url("/camera.jpg")
        self.velmora("--add", self.url)
        self.velmora("--add", "http://127.0.0.1:9/dead.png")
        self.velmora("--set", "group.0=on", "--set", "storage=C:\\in")
        self.program = self.house.start("--capture")
        until(lambda: any("pass 1" in line for line in self.program.out), 20)

    def test_tells_how_a_running_program_and_its_cameras_are(self):
        told = self.status(1)
        self.assertEqual((True, self.program.process.pid), (told["running"], told["pid"]))
        good, failed = told["cameras"]
        self.assertEqual(("good", None, 1), tuple(good[key] for key in ("state", "failure", "stored")))
        self.assertRegex(good["newest"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
        self.assertEqual(("failed", None), (failed["state"], failed["newest"]))
        self.assertTrue(failed["failure"])

    def test_is_seen_by_a_running_program(self):
        other = self.server.url("/other.jpg")
        self.assertEqual("0:2\n", self.velmora("--add", other))
        until(lambda: self.house.images(other), 20)
        self.velmora("--remove", "0:1")
        self.status(0)

    def test_leaves_the_settings_of_a_running_program_in_place(self):
        old = House(self)
        old.write_settings({"Control": {"StRep": "C:\\elsewhere\\"}})
        self.assertIn(self.url, self.velmora("--list", env={"windir": str(old.root)}))
        self.assertTrue(old.settings_path.exists())
        self.assertIn(self.url.encode(), self.house.settings_bytes())

    def test_a_list_is_seen_by_a_running_program(self):
        many = self.house.root / "many.txt"
        other = self.server.url("/other.jpg")
        many.write_text(f"{self.url}\n{other}\n")
        self.assertEqual(f"0:2 {other}\n", self.velmora("--import-list", many))
        until(lambda: self.house.images(other), 20, self.program.report)

    def test_a_removed_camera_leaves_nothing_of_its_download(self):
        self.server.answer("/slow.jpg", slow(20_000, 4, 0.3))
        url = self.server.url("/slow.jpg")
        self.assertEqual("0:2\n", self.velmora("--add", url))
        until(lambda: self.server.count("/slow.jpg"), 20, self.program.report)
        self.velmora("--remove", "0:2")
        self.assertEqual("0:2\n", self.velmora("--add", "http://127.0.0.1:9/other.png"))
        # Its turn comes only after the download before it has ended.
        until(lambda: any("failed 0:2" in line for line in self.program.out), 20, self.program.report)
        self.assertEqual([], self.house.images(url))
        self.assertEqual(house.RED, self.house.camera_value(2, "SB"))
        for word in ("LastModified", "LocalTime", "lNew"):
            self.assertIsNone(self.house.camera_value(2, word), word)

    def test_loads_again_for_another_storage_folder_what_is_being_downloaded(self):
        self.server.answer("/slow.jpg", slow(20_000, 4, 0.3))
        url = self.server.url("/slow.jpg")
        self.velmora("--add", url)
        until(lambda: self.server.count("/slow.jpg"), 20, self.program.report)
        other = self.house.root / "other"
        other.mkdir()
        self.velmora("--set", f"storage={other}")
        folder = other / self.house.folder(url).name
        until(lambda: folder.is_dir() and any(folder.iterdir()), 20, self.program.report)
        self.assertEqual(2, self.server.count("/slow.jpg"))
        self.assertEqual([], self.house.images(url))

    def test_lays_no_failure_to_the_camera_that_takes_a_row(self):
        failures = lambda: [line for line in self.program.out if line.startswith("failed 0:1")]
        self.assertEqual(1, len(failures()))
        self.velmora("--set", "group.0=off")
        self.velmora("--remove", "0:1")
        self.assertEqual("0:1\n", self.velmora("--add", "http://127.0.0.1:9/other.png"))
        self.assertIsNone(self.status(0)["cameras"][1]["failure"])
        self.velmora("--set", "group.0=on")
        until(lambda: len(failures()) == 2, 20, self.program.report)


if __name__ == "__main__":
    house.main()
