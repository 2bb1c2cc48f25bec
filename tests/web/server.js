// Serves build/web on loopback, as a web server would, for the browser tests,
// and `extra` beside it (name -> text), to try the page under other policies.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { webBuild } = require('./trelvin_module');

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                 '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

async function serveWebBuild({ extra = {} } = {}) {
  const server = http.createServer((request, response) => {
    let name = path.normalize(new URL(request.url, 'http://x').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(webBuild, name);
    const extraText = extra[name.slice(1)];
    if (extraText !== undefined) {
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(name)] }).end(extraText);
      return;
    }
    if (!file.startsWith(webBuild) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

module.exports = { serveWebBuild };
