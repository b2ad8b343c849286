// The web build's source fetcher takes its Debian archive from the machine's own apt setup: the
// first enabled source of the machine's suite, from deb822 .sources files or one-line lists,
// with its signing key, and stops with a clear line when there is none.
// Runs with node's test runner alone: node --test tests/web/fetch_web_deps.test.mjs
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";

const script = fileURLToPath(new URL("../../scripts/fetch_web_deps", import.meta.url));
const suite = /^VERSION_CODENAME=(.*)$/m.exec(fs.readFileSync("/etc/os-release", "utf8"))[1].replace(/"/g, "");
const keyring = "/usr/share/keyrings/debian-archive-keyring.gpg";

function sourceLine(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "apt-"));
  fs.mkdirSync(path.join(dir, "sources.list.d"));
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text.replaceAll("SUITE", suite));
  try {
    const run = spawnSync(script, ["--source-line"], {env: {...process.env, PA_APT_DIR: dir}, encoding: "utf8"});
    return {status: run.status, out: run.stdout.trim(), err: run.stderr};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

test("the archive of the machine's suite is found in its apt setup", async (t) => {
  const cases = [
    ["a deb822 file, the security archive first", {
      "sources.list.d/debian.sources":
        "Types: deb\n# http://old.example/debian\nURIs: http://security.example/debian-security\nSuites: SUITE-security\n" +
        "Components: main\n\nTypes: deb\nURIs: http://mirror.example/debian\nSuites: SUITE SUITE-updates\nComponents: main\n" +
        "Signed-By: /etc/keys/archive.gpg\n",
    }, `deb-src [signed-by=/etc/keys/archive.gpg] http://mirror.example/debian ${suite} main`],
    ["a disabled stanza is passed over; no key named gives Debian's keyring", {
      "sources.list.d/a.sources": "Enabled: no\nTypes: deb\nURIs: http://off.example/debian\nSuites: SUITE\n\n" +
                                  "Types: deb deb-src\nURIs: http://on.example/debian http://second.example/debian\nSuites: SUITE\n",
    }, `deb-src [signed-by=${keyring}] http://on.example/debian ${suite} main`],
    ["a one-line list with options", {
      "sources.list": `# deb http://commented.example/debian SUITE main\ndeb [arch=amd64 signed-by=/etc/keys/k.gpg] http://list.example/debian SUITE main contrib\n`,
    }, `deb-src [signed-by=/etc/keys/k.gpg] http://list.example/debian ${suite} main`],
    ["a plain one-line list in sources.list.d", {
      "sources.list.d/mirror.list": "deb http://plain.example/debian SUITE-updates main\ndeb http://plain.example/debian SUITE main\n",
    }, `deb-src [signed-by=${keyring}] http://plain.example/debian ${suite} main`],
  ];
  for (const [name, files, line] of cases)
    await t.test(name, () => {
      const r = sourceLine(files);
      assert.equal(r.status, 0, r.err);
      assert.equal(r.out, line);
    });
});

test("an apt setup without the suite stops with a clear line", () => {
  const r = sourceLine({"sources.list.d/other.sources": "Types: deb\nURIs: http://other.example/debian\nSuites: another-suite\n"});
  assert.equal(r.status, 1);
  assert.equal(r.out, "");
  assert.match(r.err, new RegExp(`fetch_web_deps: no Debian archive for ${suite} in .*sources`));
});
