// The installed web app's manifest: full screen, and no fixed orientation, so that a phone
// held either way shows the game the way it is held.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";

const manifest = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../src/platform/web/shell/manifest.webmanifest");

test("the installed app fills the screen and follows the phone's orientation", () => {
  const m = JSON.parse(fs.readFileSync(manifest, "utf8"));
  assert.equal(m.display, "fullscreen");
  assert.equal(m.orientation, undefined, "no orientation is asked for");
});
