// Debian's Firefox ESR, headless, driven by the pinned puppeteer-core over
// WebDriver BiDi, for the page tests that Chromium alone cannot vouch for.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

// `prefs` are Firefox preferences on top of these, which keep it off the
// network the tests do not have. Firefox writes to HOME, so it gets one of
// its own, with the profile.
async function launchFirefox(prefs = {}) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'trelvin-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: path.join(home, 'profile'),
    env: { ...process.env, HOME: home },
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'extensions.update.enabled': false,
      ...prefs,
    },
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(home, { recursive: true, force: true });
  };
  return { browser, close };
}

module.exports = { launchFirefox };
