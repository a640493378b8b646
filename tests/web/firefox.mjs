// Firefox ESR for the browser tests: Debian's firefox-esr, headless, driven by puppeteer-core
// over WebDriver BiDi. A phone is a Firefox of its own whose primary pointer is a coarse one,
// with touch events and the phone's viewport and pixel density.
import puppeteer from 'puppeteer-core';

const Binary = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Firefox's pointer capabilities: 1 coarse, 2 fine, 4 hover.
const PhonePrefs = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

class FirefoxPage {
    constructor(page, touch) {
        this.page = page;
        this.touch = touch;
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
        page.on('console', (message) => {
            if (message.type() === 'error') {
                this.errors.push(`console error: ${message.text()}`);
            }
        });
    }

    async goto(url) {
        await this.page.goto(url);
    }

    async reload() {
        await this.page.reload();
    }

    evaluate(fn, arg) {
        return this.page.evaluate(fn, arg);
    }

    async waitForFunction(fn, arg, timeout = 30000) {
        await this.page.waitForFunction(fn, { timeout, polling: 50 }, arg);
    }

    click(x, y) {
        return this.page.mouse.click(x, y);
    }

    tap(x, y) {
        return this.touch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y);
    }

    async press(name) {
        const parts = name.split('+');
        const key = parts.pop();
        for (const modifier of parts) {
            await this.page.keyboard.down(modifier);
        }
        await this.page.keyboard.press(key);
        for (const modifier of parts.reverse()) {
            await this.page.keyboard.up(modifier);
        }
    }

    close() {
        return this.page.browserContext().close();
    }
}

// newPage() opens a page in a context of its own, so that each starts as a first visit; with
// phone, in the Firefox that has a coarse pointer. env, when given, is the browser's
// environment.
export async function launchFirefox({ env } = {}) {
    const launch = (extraPrefsFirefox) => puppeteer.launch({
        browser: 'firefox', executablePath: Binary, headless: true, extraPrefsFirefox, env,
    });
    const browsers = { desktop: null, phone: null };
    const browserFor = async (kind) => {
        if (browsers[kind] === null) {
            browsers[kind] = await launch(kind === 'phone' ? PhonePrefs : {});
        }
        return browsers[kind];
    };
    return {
        async newPage({ viewport, deviceScaleFactor = 1, phone = false }) {
            const browser = await browserFor(phone ? 'phone' : 'desktop');
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch: phone, isMobile: phone });
            const wrapped = new FirefoxPage(page, phone);
            wrapped.version = await browser.version();
            return wrapped;
        },
        async close() {
            await Promise.all(Object.values(browsers).filter((browser) => browser !== null)
                .map((browser) => browser.close()));
        },
    };
}
