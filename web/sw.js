// Keeps the page's files, so that a page once visited opens offline. Each
// request goes to the network first, so that a new version is seen at once,
// and the kept copy answers only when the network does not.
'use strict';
const kCache = 'trelvin';
// index.html holds the page's style and scripts. The JavaScript core is
// kept only once a browser has needed it.
const kPageFiles = ['index.html', 'trelvin.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kPageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, copy)));
    }
    return response;
  }, async (error) => {
    // The page's folder is index.html, whatever name the server gave it.
    const kept = await caches.match(request, { ignoreSearch: true }) ||
                 (request.mode === 'navigate' && await caches.match('index.html'));
    if (kept) return kept;
    throw error;
  }));
});
