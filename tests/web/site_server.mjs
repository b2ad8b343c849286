// Starts tools/web/serve.mjs on a free loopback port for a test that needs a server of its own
// (to stop it halfway, or to serve a folder of its own).
import {spawn} from "node:child_process";
import {fileURLToPath} from "node:url";

const serverScript = fileURLToPath(new URL("../../tools/web/serve.mjs", import.meta.url));

// Resolves to {url, port, stop(), answers} once the server prints its address. With `log`, the
// server's answers are gathered in `answers` as they are sent: {method, path, status, bytes}.
export function startServer(root, {log = false} = {}) {
  const child = spawn(process.execPath, [serverScript, "--root", root, "--port", "0", ...(log ? ["--log"] : [])],
                      {stdio: ["ignore", "pipe", "inherit"]});
  const answers = [];
  let lines = "";
  child.stdout.on("data", (d) => {
    lines += d;
    let end;
    while ((end = lines.indexOf("\n")) >= 0) {
      const m = /^answered (\S+) (\S+) (\d+) (\d+)$/.exec(lines.slice(0, end));
      if (m) answers.push({method: m[1], path: m[2], status: Number(m[3]), bytes: Number(m[4])});
      lines = lines.slice(end + 1);
    }
  });
  const stopped = new Promise((resolve) => child.on("exit", resolve));
  const stop = () => {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
    return stopped;
  };
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => {
      stop();
      reject(new Error(`the site server printed no address within 10 s: ${out}`));
    }, 10000);
    child.stdout.on("data", (d) => {
      out += d;
      const m = /^serving .* at (http:\/\/127\.0\.0\.1:(\d+)\/)$/m.exec(out);
      if (!m) return;
      clearTimeout(timer);
      resolve({url: m[1], port: Number(m[2]), stop, answers});
    });
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`the site server ended (${code}) before listening: ${out}`));
    });
  });
}
